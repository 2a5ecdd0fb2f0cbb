/*
 * Hosts level play in the scene: it wakes with the 3D part hidden, and StartGame shows it, builds
 * the level and opens the matching panel. One frame later RunFirstRound hands control to
 * GameManager, and ExitGame hides and clears the table. GetEntityFromScene and PutEntityToScene
 * work as a pair: tables are parked and reused, while balls are copied from templates and
 * destroyed afterwards. The kind of an object is told from its name, so names must keep their
 * "Table", "PoolCue" or "Ball" part.
 */
#include "flow/gamescene/GameScene.h"

#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "flow/gamescene/PlayerInputControl.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/game/GameManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/TextParse.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"
#include "physics/table/Table.h"

REGISTER_COMPONENT(PlayerInputControl);
REGISTER_COMPONENT(GameScene);

namespace {

bool Contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

}  // namespace

void GameScene::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("object3d", object3d);
    v.Field("ballLineTemplate", ballLineTemplate);
    v.Field("whiteLineTemplate", whiteLineTemplate);
    v.Field("propCleanBall", propCleanBall);
    v.Field("propMoveStep", propMoveStep);
    v.Field("Tables", Tables);
    v.Field("Balls", Balls);
    v.Field("ballPrefabs", ballPrefabs);
    v.Field("floor", floor);
    v.Field("sceneObjectsRoot", sceneObjectsRoot);
}

void GameScene::Awake() {
    instance_ = this;
    FillBallTemplates();
    // The table makes its aiming lines from these when a level starts.
    Billiard::Table::lineTemplates() = {ballLineTemplate, whiteLineTemplate};
    if (!ballLineTemplate || !whiteLineTemplate) Debug::LogWarning("GameScene: an aiming-line template is missing");
}

void GameScene::OnEnable() { Hide3DScene(); }

void GameScene::OnDestroy() {
    // Cleared only if it still points here, because the Awake of a newer GameScene may already
    // have taken the place.
    if (instance_.get() == this) instance_ = nullptr;
}

void GameScene::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) HalverySDK::Instance()->OnQuitGame();
}

// Runs in Awake so that the templates are in place before a level asks for balls. A template
// already under Balls wins over a prefab of the same name, and a repeated prefab is skipped in the
// same way.
void GameScene::FillBallTemplates() {
    if (!Balls) return;
    for (const Ref<GameObject>& prefab : ballPrefabs) {
        if (!prefab) continue;
        if (Balls->Find(prefab->name())) continue;  // authored in the scene itself
        GameObject* copy = GameObject::Instantiate(prefab.get(), Balls.get());
        // GetEntityFromScene finds templates by name, so the copy must carry exactly the prefab's
        // name.
        copy->SetName(prefab->name());
    }
}

void GameScene::Show3DScene() {
    if (object3d) object3d->SetActive(true);
}

void GameScene::Hide3DScene() {
    if (object3d) object3d->SetActive(false);
}

// Follows the same order as GameManager::ResetLevel: game values first, then cue skills, level
// items and the registry. The first round waits for the next frame, when the panel has already
// been opened.
void GameScene::StartGame() {
    Show3DScene();
    GlobalValue::InGameScene = true;
    GlobalValue::OnGameStart();
    PoolCueManager::Instance()->InitEquipPoolCueSkills();
    LevelConfigManager::Instance()->LoadAndCreateLevelItems();
    Billiard::SceneObjectManager* registry = Billiard::SceneObjectManager::Instance();
    registry->Initialize();
    registry->ShowPoolCamera();
    if (GlobalValue::CurLevelNumberID > 0) ShowFloor(GlobalValue::CurLevelNumberID);
    UIManager* ui = UIManager::Instance();
    if (GlobalValue::BootGuideScene) {
        // The step is set before Record is called, so the guide is already at its new step by
        // then.
        GlobalValue::Guide1Step = Guide1StepEnum::GuideSceneLoaded;
        GuideManager::Instance()->Record();
        ui->Open("GuideGamePanel");
    } else {
        ui->Open("GamePanel");
    }
    StartCoroutine(RunFirstRound());
    if (GlobalValue::CurLevelID() != "0") {
        HalverySDK::Instance()->TrackEvent("level_start_v4", "action,level_" + GlobalValue::CurLevelID());
    }
}

// The round is prepared before Run lets play go on; a newly gained cue is offered last, over a
// level that is ready.
Coroutine GameScene::RunFirstRound() {
    co_await NextFrame{};
    Billiard::GameManager* game = Billiard::GameManager::Instance();
    game->Initialize();
    AudioManager::Instance()->PlayGameMusic();
    game->Run();
    if (!PoolCueManager::Instance()->GetNewPoolCueID().empty()) UIManager::Instance()->Open("NewPoolCueSelect");
}

void GameScene::ExitGame() {
    Hide3DScene();
    Billiard::SceneObjectManager::Instance()->ClearScene();
}

// The order of the tests matters. Both pickup names contain "Ball", so they are matched in full
// first and never reach the ball branch. A missing template or model gives null, which callers
// must expect.
GameObject* GameScene::GetEntityFromScene(const std::string& name) {
    GameObject* made = nullptr;
    if (name == "PropCleanBall" || name == "PropMoveStep") {
        const Ref<GameObject>& pickup = name == "PropCleanBall" ? propCleanBall : propMoveStep;
        if (!pickup) {
            Debug::LogWarning("GameScene: no pickup template " + name + " in this scene");
            return nullptr;
        }
        made = GameObject::Instantiate(pickup.get());
    } else if (Contains(name, "Table")) {
        // A parked table is handed out itself, not copied; only when none is parked is one made
        // from the resources.
        Transform* parked = Tables ? Tables->Find(name) : nullptr;
        if (parked) {
            made = parked->gameObject();
        } else {
            std::shared_ptr<GameObject> table = Resources::Load<GameObject>("Tables/" + name);
            if (table) made = GameObject::Instantiate(table.get());
        }
    } else if (Contains(name, "PoolCue")) {
        // The name only selects the kind; the model comes from the cue the player has equipped.
        const PoolCueLevelConfigsData* cue = PoolCueManager::Instance()->GetEquipPoolCueData();
        std::shared_ptr<GameObject> model = cue ? Resources::Load<GameObject>("PoolCues/" + cue->prefab) : nullptr;
        if (model) made = GameObject::Instantiate(model.get());
    } else if (Contains(name, "Ball")) {
        Transform* kind = Balls ? Balls->Find(name) : nullptr;
        if (kind) made = GameObject::Instantiate(kind->gameObject());
    }
    // Parked tables were switched off by PutEntityToScene, so they need switching on again.
    if (made) made->SetActive(true);
    return made;
}

void GameScene::PutEntityToScene(GameObject* object) {
    if (!object) return;
    const std::string& name = object->name();
    if (Contains(name, "Table")) {
        // Placed under Tables because that is where GetEntityFromScene looks before it loads a new
        // one.
        if (Tables) object->transform()->SetParent(Tables.get());
        object->SetActive(false);
    } else if (Contains(name, "PoolCue") || Contains(name, "Ball")) {
        object->SetActive(false);
        Object::Destroy(object);
    }
}

// Adding 4 before dividing rounds up to groups of five: levels 1 to 5 give 0 and level 6 gives (10
// / 5 - 1) = 1. With three floors, level 16 gives 3 % 3 = 0 and starts the list again.
int GameScene::FloorIndex(int levelNumber, int count) {
    if (count <= 0 || levelNumber <= 0) return 0;
    return ((levelNumber + 4) / 5 - 1) % count;
}

void GameScene::ShowFloor(int levelNumber) {
    if (!floor) return;
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    // With nothing listed the floor keeps its present texture; the lookup below needs at least one
    // entry.
    if (!config || config->globalSetting.FloorMaps.empty()) return;
    const std::vector<std::string> floors = TextParse::Split(config->globalSetting.FloorMaps, ',');
    const std::string& entry = floors[static_cast<size_t>(FloorIndex(levelNumber, static_cast<int>(floors.size())))];
    std::shared_ptr<Sprite> texture = Resources::Load<Sprite>(FloorFolder + entry);
    if (!texture) return;  // the resource layer has logged it
    floor->material()->SetTexture("_MainTex", texture);
}
