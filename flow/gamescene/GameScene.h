#pragma once
#include <string>
#include <vector>

#include "engine/async/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Renderer.h"

// The root component of the scene "GameScene", where every level is played: it holds the 3D
// part (table camera, light, floor), the templates level objects are made from and the parked
// tables; it starts and leaves levels and is the factory of level items. Its fields are set
// by the scene asset.
class GameScene : public MonoBehaviour {
public:
    static constexpr const char* SceneName = "GameScene";
    static constexpr const char* FloorFolder = "Floor/";

    // The live game scene, or null outside it.
    static GameScene* Instance() { return instance_.get(); }

    Ref<GameObject> object3d;  // hidden while no level runs
    Ref<GameObject> ballLineTemplate;   // the object ball's aiming line
    Ref<GameObject> whiteLineTemplate;  // the cue ball's aiming line
    Ref<GameObject> propCleanBall;      // pickup templates
    Ref<GameObject> propMoveStep;
    Ref<Transform> Tables;  // tables parked between levels, found again by name
    Ref<Transform> Balls;   // one template per ball kind, by name ("Ball0" is the cue ball)
    // Ball templates that join `Balls` when the scene wakes, each under its own name.
    std::vector<Ref<GameObject>> ballPrefabs;
    Ref<Renderer> floor;              // shows the floor texture
    Ref<Transform> sceneObjectsRoot;  // the current level's objects; set by the level loader

    void VisitFields(FieldVisitor& v) override;

    void Show3DScene();
    void Hide3DScene();
    // Starts the level of GlobalValue's CurLevelID: builds the table, opens the game screen and
    // one frame later runs the first round.
    void StartGame();
    // Leaves the level: the 3D part hidden, the table parked, the cue and the balls destroyed.
    void ExitGame();

    // A level item by its kind: a pickup copy, a parked or loaded table, the equipped cue's
    // model, or a ball copy; null for anything else. What it returns is active.
    GameObject* GetEntityFromScene(const std::string& name);
    // Given back after a level: tables are parked, cues and balls destroyed, the rest left alone.
    void PutEntityToScene(GameObject* object);

    // The floor of level `levelNumber` (five levels per floor, wrapping round the list).
    void ShowFloor(int levelNumber);
    // Which entry of a list of `count` floors level `levelNumber` (1 or more) uses.
    static int FloorIndex(int levelNumber, int count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Coroutine RunFirstRound();
    void FillBallTemplates();

    static inline Ref<GameScene> instance_;
};
