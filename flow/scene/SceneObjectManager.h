#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "balls/BallType.h"
#include "balls/lines/LineCollisionInfo.h"
#include "engine/async/Coroutine.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/query/Physics.h"
#include "flow/scene/AfterRoundAction.h"
#include "framework/events/EventCatalogue.h"
#include "framework/singletons/Singletons.h"
#include "physics/pockets/HoleType.h"
#include "physics/solver/BallEvent.h"
#include "physics/solver/CollisionInfo.h"
#include "physics/solver/Evolution.h"
#include "physics/solver/PhysicsConstants.h"

namespace Billiard {

class Ball;
class Hole;
class PoolCue;
class Table;
class Wall;

// The in-level registry: after a level's objects exist it lists the balls, the table, the walls
// and the pockets; it answers lookups and placement queries over them, drops balls into pockets
// outside the physics step, carries the fixed-step physics driver and the round cycle, and clears
// the level again. It owns none of the objects: the lists only refer to them (weak handles, so a
// cleared level reads as empty until the next Initialize replaces the lists).
class SceneObjectManager : public PersistentSingleton<SceneObjectManager> {
    EVENT_LISTENER(SceneObjectManager, ManagerBase) {
        bind.On(GameEventEnum::BallKickAngleChange, &SceneObjectManager::OnBallKickParamChange);
        bind.On(GameEventEnum::BallKickForceChange, &SceneObjectManager::OnBallKickParamChange);
        bind.On(GamePanelEventEnum::KickPointChange, &SceneObjectManager::OnBallKickParamChange);
    }

    std::vector<Ref<Ball>> balls;  // in play, by number at level start; later additions appended
    std::vector<Ref<Wall>> walls;
    std::optional<std::vector<Ref<Hole>>> holes;  // none until the first level initialises
    Ref<Table> table;
    Ref<Ball> whiteBall;  // the level's one ball of type White
    Ref<PoolCue> poolCue;
    int targetBallCount = 0;
    Ref<GameObject> pocketEffect;  // shown where a ball drops; from the equipped cue
    std::vector<std::string> normalBallNameLists;
    Ref<GameObject> poolCamera;  // found once by its tag and kept for every later level
    std::vector<Vector3> posList;
    std::optional<std::vector<Vector3>> addRandomNormalBallOnPreparePosList;
    int roundEnterBallCount = 0;
    int roundKickEnterBallCount = 0;
    int missRoundCount = 0;
    int roundCount = 0;
    AfterRoundAction afterRoundAction = AfterRoundAction::None;

    Transform* RootNode() const { return rootNode_.get(); }
    // Where the level's objects are created: the object "SceneObjects" (set explicitly by the
    // level loader or a tool, else looked up by that name).
    static constexpr const char* kLevelRootName = "SceneObjects";
    Transform* LevelObjectRoot() const;
    void SetLevelObjectRoot(Transform* root) { levelObjectRoot_ = root; }

    // --- Level set-up and tear-down.
    bool Initialize();
    void InitBalls();
    void InitTable();
    // The level's cue takes the equipped cue's row and model name.
    void InitPoolCue();
    void InitPoolCamera();
    void SaveBallsPositions();
    void SetBallsPositions();
    // Parks the table (inactive, reused next time) and destroys the balls; the lists stay until
    // the next Initialize.
    void ClearScene();
    // How many times the level was cleared (a restart or leaving it). A ball's sequence that
    // outlives its ball compares it to go on only while its level is still on the table.
    int levelClears() const { return levelClears_; }

    // --- Balls and pockets.
    void AddBall(Ball* ball);
    void InsertBall(Ball* ball, int index);
    void RemoveBall(Ball* ball, bool immediately);
    bool AddHole(Hole* hole);
    void RemoveBlackHole();
    std::vector<Hole*> GetOpenedHoles(HoleType type) const;
    void CloseHoleBySoild(Hole* hole, GameObject* effect);
    void OpenAllHoleBySoild();
    Hole* DetectDropInHole(Ball* ball);
    void DetectDropInBlackHoleOpen(Hole* hole);

    // --- Lookups. Lists hold live balls only.
    std::vector<Ball*> GetNormalBallInScene() const;
    std::vector<Ball*> GetAllNormalBalls() const;
    std::vector<Ball*> GetAllBlockBalls() const;
    Ball* GetNormalBallByNumber(int number) const;
    std::vector<Ball*> GetAllCanCleanBallByProp() const;
    Ball* GetSelectBall(Vector2 screenPoint) const;
    Ball* GetNearestNormalBall(Vector3 pos, BallType type) const;
    bool AnyBallUpdating() const;

    // --- Lines and cue.
    // Draws the aiming line along the cue and records the prediction in the cue.
    void ShowLine();
    std::optional<LineCollisionInfo> ShowLine(Ball* ball, Vector3 direction);
    void HideLine();
    // Any aiming input changed: the line follows, but only while the player aims.
    void OnBallKickParamChange();
    void ShowPoolCue();
    void HidePoolCue();
    void RecordObjectsState() {}

    // --- Table camera and pointer.
    // True when the pointer is over something on the UI layer.
    static bool IsPointerOverUI();
    void ShowPoolCamera();
    void HidePoolCamera();

    // --- Placement and aiming queries (PlacementQueries.cpp).
    bool isPositionSafeToBalls(Vector3 pos) const;
    bool isPositionSafe(Vector3 pos) const;
    bool GetValidBallPosBeside(Vector3& pos, float minDistance) const;
    std::optional<Vector3> GetRandomValidBallPos() const;
    Vector3 GetRandomValidBallPos(Vector3 fallback) const;
    std::optional<Vector3> GetRandomValidBallPos(Vector3 origin, float minDis, float maxDis) const;
    Vector3 GetValidPositionBetweenTarget(Ball* ball, Vector3 target) const;
    bool HaveCollideHoleBetweenTarget(Ball* ball, Vector3 pos) const;
    bool HaveCollideOtherBall(Ball* ball, Vector3 pos) const;
    bool HaveCollideOtherBeforeWhiteBallCollide(Ball* ballA, Ball* ballB) const;
    bool HaveCollideOtherBeforeWhiteBallCollide(Ball* cueBall, Ball* ballB, Vector3 direction) const;
    bool HaveCollideOtherAfterWhiteBallCollide(Ball* ballA, Hole* hole, Vector3& point) const;
    bool HaveCollideOtherAfterWhiteBallCollideToHole(Ball* ballA, Hole* hole, Vector3 direction) const;
    Ball* HaveCollideOtherBallInLine(Vector3 posA, Vector3 posB, Ball* ballA, Ball* ballB) const;
    std::optional<RaycastHit> GetWallRaycastHit(Vector3 origin, Vector3 direction, float distance) const;

    // --- Physics step driver (physics/driver). The solver's event loop (EventStep) finds each
    // event and resolves its physics; the registry lends it the balls and pockets and reacts.
    bool PhysicsGateOpen() const;
    void PhysicsStep(float dt);
    void UpdateBallsNextTransitionEvent();
    void UpdateBallsPosition(float t);
    // Advances every ball to the event and resolves it, with the game's reactions.
    void ResolveBallEvent(const BallEvent& e);
    // The game's reactions to events the solver has resolved: the contact sound and both balls'
    // hooks; the cue ball's hook and the cushion sound; a pocket's drop and booking.
    void resolve_ball_ball(const BallEvent& e, float closingSpeed);
    void resolve_ball_cushion(const BallEvent& e);
    void resolve_pocketed(const BallEvent& e);
    void CheckRoundComplete();
    void OnAllBallStoped();
    std::optional<CollisionInfo> CircleWallCollisionByTable(Ball* ball, Table* onTable, float t) const;
    static std::pair<Vector3, Vector3> ResolveCollisionEqualMass(Vector3 v1, float e1, Vector3 v2, float e2, Vector3 n,
                                                                 bool playSound);

    // --- Collision helpers outside the step (CollisionFunctions.cpp).
    static bool PossibleCollision() { return true; }
    // Two circles moving by d1 and d2 over one unit of time: the contact time in [0, 1], the
    // normal from circle 1 to circle 2 there, and as point circle 1's centre at contact seen
    // with circle 2 held still; `embeded` when they already overlap. None when they miss or
    // move alike (logged).
    static std::optional<CollisionInfo> BallToBallCollision(Vector3 p1, Vector3 d1, float r1, Vector3 p2, Vector3 d2,
                                                            float r2);
    // A cast against the walls along the ball's path over t (time as a share of that path), or
    // from a point along a velocity (time in units of that velocity). Any wall answers.
    std::optional<CollisionInfo> CircleWallCollision(Ball* ball, Wall* wall, float t) const;
    std::optional<CollisionInfo> CircleWallCollision(float radius, Vector3 position, Vector3 velocity, Wall* wall) const;
    // u mirrored about the plane of n and damped by e2.
    static Vector3 ResolveInelasticCollisionFixed(Vector3 u, float e1, float e2, Vector3 n);
    // Elastic: the normal components exchange.
    static std::pair<Vector3, Vector3> ResolveCollisionEqualMass(Vector3 v1, Vector3 v2, Vector3 n);
    static void DebugUtil(const std::vector<std::string>& values);
    // Steps cut short so far (see EventStep::kMaxEventsPerStep).
    int truncatedSteps() const { return truncatedSteps_; }
    // Developer tools watch the resolved events here: the event, its ball or balls, its pocket.
    std::function<void(const BallEvent& e, Ball* first, Ball* second, Hole* pocket)> onEventResolved;

    // --- Round cycle (RoundCycle.cpp).
    // The round end waits for falling balls at most this long (game time); a drop takes about 2.5 s.
    static constexpr float kLongestFallSeconds = 10.0f;
    void PrepareRound();
    void DoBallAfterRoundAction();
    void OnBallAfterRoundActionEnd();
    // Every pocket drops its pickup.
    void RemoveSceneProps();

    // --- Balls and pickups entering or leaving during play (PlayAdditions.cpp).
    // Removes one ball by clean priority with the game screen's hand; nobody waits for it.
    Task<void> CleanRandomBall();
    // A pickup on the recommended pocket (else a random open normal one), replacing the others.
    void AddSceneProp();
    void AddScenePropTest();
    void DelayAddRandomNormalBallOnPrepare(Vector3 position);
    void AddRandomNormalBall();
    // The gold flyer may enter play: placed on a free spot, listed once it has flown in.
    Task<void> AddBlockBall6();

protected:
    // The physics step of the engine's fixed step, while the level flow lets the balls move.
    void FixedUpdate() override;

private:
    class StepWorld;
    Coroutine CheckStartNextRound();
    // A ball falls into `hole` by the hole's type: the drop animation, the pocket's own reaction
    // and the booking. The single path of the physics step and the drop checks.
    void DropBallIntoHole(Ball* ball, Hole* hole);
    // The lists the event search reads: live balls and the pockets as circles. Retaken when the
    // registry's lists change; the pockets' open flags are read every time.
    void CollectPhysicsSnapshot();

    CoroutineHandle roundEnd_;  // the round end waiting for falling balls
    Ref<Transform> rootNode_;
    Ref<Transform> levelObjectRoot_;
    std::vector<Ball*> stepBalls_;
    std::vector<PhysicsBall*> stepPhysicsBalls_;
    std::vector<Hole*> stepHoles_;
    std::vector<PhysicsPocket> stepPockets_;
    bool snapshotStale_ = true;
    PhysicsConstants stepConstants_;
    int truncatedSteps_ = 0;
    int levelClears_ = 0;
};

}  // namespace Billiard
