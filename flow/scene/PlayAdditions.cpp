// Balls and pickups that enter or leave the table while a level runs: the ball taken by a
// ball-removal pickup, pickups on pockets, replacement balls and the gold flyer.
#include <algorithm>
#include <string>

#include "balls/Ball.h"
#include "balls/BlockBall6.h"
#include "balls/cue/PoolCue.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/query/Collider.h"
#include "engine/random/Random.h"
#include "flow/game/GameManager.h"
#include "flow/props/GameCleanBallHand.h"
#include "flow/props/SceneProp.h"
#include "flow/gamescene/GameScene.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/events/EventCatalogue.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Hole.h"
#include "physics/table/Table.h"

namespace Billiard {

namespace {

// Ball templates live with the ball assets.
std::string BallTemplatePath(const std::string& name) { return "Balls/" + name; }

// A pickup from the game scene's templates; none outside the game scene.
GameObject* PickupFromScene(const std::string& name) {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->GetEntityFromScene(name) : nullptr;
}

// An empty list gives null, which CleanRandomBall uses to go on to the next priority.
template <class T>
T* PickRandom(const std::vector<T*>& from) {
    if (from.empty()) return nullptr;
    return from[static_cast<size_t>(Random::Range(0, static_cast<int>(from.size())))];
}

}  // namespace

// Priorities run from 1 to 3, and a later one is looked at only when the earlier ones have no
// ball; within one priority the choice is random.
Task<void> SceneObjectManager::CleanRandomBall() {
    Ball* ball = nullptr;
    for (int priority = 1; priority <= 3 && !ball; ++priority) {
        std::vector<Ball*> candidates;
        for (const Ref<Ball>& b : balls) {
            // Never the cue ball: the table cannot go on without it.
            if (b && b->cleanPriority == priority && b->type != BallType::White && !b->inHole) {
                candidates.push_back(b.get());
            }
        }
        ball = PickRandom(candidates);
        if (ball && priority == 3) {
            // A plain ball gives way to the next ball of the required order, when there is one.
            const int next = GameManager::Instance()->GetNextTargetBallNumber();
            if (next > 0) ball = GetNormalBallByNumber(next);
        }
    }
    // Null here means that no priority had a candidate, or that the next required number has no
    // ball in the list.
    if (!ball) co_return;

    // The ball may be destroyed while this coroutine waits, so from the first wait on it is
    // reached through this Ref and tested again before each use.
    Ref<Ball> taken = ball;
    if (SphereCollider* collider = ball->GetComponent<SphereCollider>()) collider->SetEnabled(false);
    // The ball leaves the list before its animation starts. The after-round steps do not wait for
    // this task and must not run on a ball that is being carried off.
    RemoveBall(ball, true);
    ball->OnCleanByProp();

    Ref<GameCleanBallHand> hand = GameObject::FindObjectOfType<GameCleanBallHand>(true);
    if (hand && taken) co_await hand->MoveToBall(taken.get());
    if (taken) co_await taken->MoveOutScreen(true);
    if (hand) hand->Hide();
}

// Old pickups are cleared from the pockets first, so one call leaves at most one pickup on the
// table.
void SceneObjectManager::AddSceneProp() {
    if (!holes) return;
    std::vector<Hole*> open;
    for (const Ref<Hole>& hole : *holes) {
        if (!hole) continue;
        hole->RemoveProp();
        if (hole->isOpen && hole->type == HoleType::Normal) open.push_back(hole.get());
    }
    // The cue's recommended pocket takes precedence; the random choice among the open normal
    // pockets is used only without one.
    Hole* pocket = poolCue && poolCue->nextRecommendHole ? poolCue->nextRecommendHole.get() : PickRandom(open);
    if (!pocket) return;

    std::string name;
    // The first matching case wins: a single normal ball left gives an extra move even when block
    // balls are present. Otherwise block balls call for a removal, up to 8 normal balls make it an
    // even chance, and more, say 12, give an extra move.
    if (GetNormalBallInScene().size() == 1) {
        name = "PropMoveStep";
    } else if (!GetAllBlockBalls().empty()) {
        name = "PropCleanBall";
    } else if (GetAllNormalBalls().size() <= 8) {
        name = Random::value() < 0.5f ? "PropCleanBall" : "PropMoveStep";
    } else {
        name = "PropMoveStep";
    }
    GameObject* prop = PickupFromScene(name);
    if (!prop) return;
    prop->transform()->SetParent(RootNode());
    prop->transform()->SetPosition(pocket->position());
    pocket->AddProp(prop->GetComponent<SceneProp>());
}

// Puts a pickup on each open normal pocket, alternating the two kinds by index: pocket 0 gets
// PropMoveStep, pocket 1 PropCleanBall, and so on.
void SceneObjectManager::AddScenePropTest() {
    if (!holes) return;
    for (const Ref<Hole>& hole : *holes) {
        if (hole) hole->RemoveProp();
    }
    const std::vector<Hole*> open = GetOpenedHoles(HoleType::Normal);
    for (size_t i = 0; i < open.size(); ++i) {
        GameObject* prop = PickupFromScene(i % 2 == 0 ? "PropMoveStep" : "PropCleanBall");
        if (!prop) continue;
        prop->transform()->SetParent(RootNode());
        prop->transform()->SetPosition(open[i]->position());
        open[i]->AddProp(prop->GetComponent<SceneProp>());
    }
}

void SceneObjectManager::DelayAddRandomNormalBallOnPrepare(Vector3 position) {
    // The list does not exist until the first request, and AddRandomNormalBall does nothing
    // without it.
    if (!addRandomNormalBallOnPreparePosList) addRandomNormalBallOnPreparePosList.emplace();
    addRandomNormalBallOnPreparePosList->push_back(position);
}

void SceneObjectManager::AddRandomNormalBall() {
    if (!addRandomNormalBallOnPreparePosList) return;
    // A copy, because the search below moves the spot it is given.
    for (Vector3 spot : *addRandomNormalBallOnPreparePosList) {
        if (normalBallNameLists.empty() || !GetValidBallPosBeside(spot, 0)) continue;
        const std::string& name =
            normalBallNameLists[static_cast<size_t>(Random::Range(0, static_cast<int>(normalBallNameLists.size())))];
        Ball* ball = AssetManager::Instance()->StartLoadEntityType<Ball>(BallTemplatePath(name));
        if (!ball) continue;
        ball->gameObject()->SetName(name);
        if (table) ball->transform()->SetParent(table->transform());
        ball->transform()->SetPosition(spot);
        // Both positions are needed: the transform places the object, while the simulation reads
        // its own copy, which is otherwise taken from the transform only when the component
        // starts.
        ball->SetPosition(spot);
        balls.emplace_back(ball);
        snapshotStale_ = true;
        ++targetBallCount;
        // A target list that is in use must name the new ball too: "3,5" becomes "3,5,7" for a
        // ball with number 7. An empty one stays empty.
        if (!GlobalValue::CurLevelTarget.empty()) {
            GlobalValue::CurLevelTarget += "," + std::to_string(ball->number);
            Debug::Log("LevelTarget:" + GlobalValue::CurLevelTarget);
        }
    }
    EventBus::Send(GameEventEnum::GameTargetChange);
}

Task<void> SceneObjectManager::AddBlockBall6() {
    if (!(GlobalValue::AddBlockBall6Probability > 0.0f && Random::value() < GlobalValue::AddBlockBall6Probability)) {
        co_return;
    }
    // Cleared as soon as the draw succeeds, so the chance is used up even if no spot or template
    // is found.
    GlobalValue::AddBlockBall6Probability = 0.0f;
    const std::optional<Vector3> spot = GetRandomValidBallPos();
    if (!spot) co_return;
    auto* flyer = AssetManager::Instance()->StartLoadEntityType<BlockBall6>(BallTemplatePath("BlockBall6"));
    if (!flyer) co_return;
    Ref<BlockBall6> ball = flyer;
    ball->transform()->SetParent(RootNode());
    ball->transform()->SetPosition(*spot);
    ball->SetPosition(*spot);
    // The ball joins the registry only after its flight, so until then no query over the list sees
    // it. It may be destroyed on the way, hence the test that follows.
    co_await ball->MoveIn();
    if (!ball) co_return;
    EventBus::Send(UIEvent::ShowBlockTip, ball->blockType);
    AddBall(ball.get());
}

}  // namespace Billiard
