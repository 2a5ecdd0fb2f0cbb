// The fixed-step physics driver of the registry: the solver's event loop over the registered
// balls with the game's reactions to each event, the end-of-motion check that hands over to the
// level flow, the cushion query the event search asks, and the equal-mass contact of the bounce
// preview.
#include <algorithm>
#include <cmath>

#include "balls/Ball.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "physics/table/CushionQuery.h"
#include "physics/tuning/PhysicsTuning.h"
#include "physics/pockets/Hole.h"
#include "physics/solver/EventStep.h"
#include "physics/table/Table.h"

namespace Billiard {

bool SceneObjectManager::PhysicsGateOpen() const {
    if (!GameManager::HaveInstance()) return false;
    const GameManager* game = GameManager::Instance();
    if (!game->IsRunning) return false;
    return game->IsState(GameState::UpdateBallAfterKick) ||
           (game->IsState(GameState::AfterRoundAction) && afterRoundAction == AfterRoundAction::Action1);
}

void SceneObjectManager::FixedUpdate() {
    if (PhysicsGateOpen()) PhysicsStep(Time::fixedDeltaTime());
}

void SceneObjectManager::CollectPhysicsSnapshot() {
    if (!snapshotStale_) {
        // Pockets open and close by themselves (soil, revive): their flags are read every time.
        for (size_t i = 0; i < stepHoles_.size(); ++i) stepPockets_[i].isOpen = stepHoles_[i]->isOpen;
        return;
    }
    snapshotStale_ = false;
    stepBalls_.clear();
    stepPhysicsBalls_.clear();
    for (const Ref<Ball>& ref : balls) {
        if (Ball* ball = ref.get()) {
            stepBalls_.push_back(ball);
            stepPhysicsBalls_.push_back(ball);
        }
    }
    stepHoles_.clear();
    stepPockets_.clear();
    if (holes) {
        for (const Ref<Hole>& ref : *holes) {
            if (Hole* hole = ref.get()) {
                stepHoles_.push_back(hole);
                stepPockets_.push_back({hole->position(), hole->radius, hole->isOpen});
            }
        }
    }
}

// The registry as the solver's event loop sees it: the live balls and the pockets as circles
// (taken again whenever the lists change), every ball advanced through its own update hook, drops
// through the level flow, and the sounds and ball hooks of each resolved event.
class SceneObjectManager::StepWorld final : public EventStepWorld {
public:
    explicit StepWorld(SceneObjectManager& registry) : registry_(registry) {
        // A table without walls has no cushion events at all.
        if (!registry.walls.empty()) {
            cushion_ = [&registry](const PhysicsBall&, int index) {
                return registry.CircleWallCollisionByTable(registry.stepBalls_[index], registry.table.get(),
                                                           kCushionLookAhead);
            };
        }
    }

    Evolution::Balls Balls() override {
        registry_.CollectPhysicsSnapshot();
        return registry_.stepPhysicsBalls_;
    }
    Evolution::Pockets Pockets() override {
        registry_.CollectPhysicsSnapshot();
        return registry_.stepPockets_;
    }
    const CushionQuery& Cushion() override { return cushion_; }
    void Advance(float t, const PhysicsConstants&) override { registry_.UpdateBallsPosition(t); }
    void Pocket(const BallEvent& e) override { registry_.resolve_pocketed(e); }
    void Resolved(const BallEvent& e, float closingSpeed) override {
        switch (e.eventType) {
            case BallEventType::BALL_BALL:
                registry_.resolve_ball_ball(e, closingSpeed);
                break;
            case BallEventType::BALL_CUSHION:
                registry_.resolve_ball_cushion(e);
                break;
            default:
                break;
        }
        if (registry_.onEventResolved) {
            const bool pair = e.eventType == BallEventType::BALL_BALL;
            const bool pocket = e.eventType == BallEventType::BALL_POCKET;
            registry_.onEventResolved(e, registry_.stepBalls_[e.agents[0]],
                                      pair ? registry_.stepBalls_[e.agents[1]] : nullptr,
                                      pocket ? registry_.stepHoles_[e.agents[1]] : nullptr);
        }
    }

private:
    SceneObjectManager& registry_;
    CushionQuery cushion_;
};

void SceneObjectManager::UpdateBallsNextTransitionEvent() {
    CollectPhysicsSnapshot();
    EventStep::RefreshTransitions(stepPhysicsBalls_, stepConstants_);
}

void SceneObjectManager::UpdateBallsPosition(float t) {
    CollectPhysicsSnapshot();
    // A ball at rest or in a pocket does not advance.
    for (Ball* ball : stepBalls_) {
        if (ball->IsMoving()) ball->UpdatePosition(t, stepConstants_);
    }
}

void SceneObjectManager::PhysicsStep(float dt) {
    stepConstants_ = CurrentPhysicsConstants();
    // The lists may have changed since the last step (or the objects behind them gone).
    snapshotStale_ = true;
    StepWorld world(*this);
    if (EventStep::Run(world, stepConstants_, dt).cutShort) {
        Debug::LogError("Physics step cut short after " + std::to_string(EventStep::kMaxEventsPerStep) + " events");
        ++truncatedSteps_;
    }
    CheckRoundComplete();
}

void SceneObjectManager::ResolveBallEvent(const BallEvent& e) {
    StepWorld world(*this);
    EventStep::Resolve(world, e, stepConstants_);
}

void SceneObjectManager::resolve_ball_ball(const BallEvent& e, float closingSpeed) {
    Ball* a = stepBalls_[e.agents[0]];
    Ball* b = stepBalls_[e.agents[1]];
    AudioManager::Instance()->PlayBallCollideSound(closingSpeed);
    a->OnCollideOtherBall(b);
    b->OnCollideOtherBall(a);
}

void SceneObjectManager::resolve_ball_cushion(const BallEvent& e) {
    Ball* ball = stepBalls_[e.agents[0]];
    if (ball->type == BallType::White) ball->AfterCollider();
    AudioManager::Instance()->PlayCollideEdgeSound(ball->velocity().magnitude());
}

void SceneObjectManager::resolve_pocketed(const BallEvent& e) {
    DropBallIntoHole(stepBalls_[e.agents[0]], stepHoles_[e.agents[1]]);
}

void SceneObjectManager::CheckRoundComplete() {
    bool moving = false;
    bool busy = false;
    for (int i = static_cast<int>(balls.size()) - 1; i >= 0; --i) {
        Ball* ball = balls[i].get();
        if (!ball) continue;
        if (ball->isUpdating) busy = true;
        if (ball->waitRemove || (ball->inHole && ball->type != BallType::White)) {
            RemoveBall(ball, true);
        } else if (ball->IsMoving()) {
            moving = true;
        }
    }
    if (!moving && !busy) OnAllBallStoped();
}

void SceneObjectManager::OnAllBallStoped() {
    GameManager* game = GameManager::Instance();
    if (game->IsState(GameState::UpdateBallAfterKick)) {
        if (game->CheckLevelComplete()) return;
        game->SetState(GameState::AfterRoundAction);
        DoBallAfterRoundAction();
    } else if (afterRoundAction == AfterRoundAction::Action1) {
        DoBallAfterRoundAction();
    }
}

std::optional<CollisionInfo> SceneObjectManager::CircleWallCollisionByTable(Ball* ball, Table* onTable, float t) const {
    if (!onTable || !onTable->tableUtil) return std::nullopt;
    return Billiard::CircleWallCollisionByTable(*ball, ball->insideTable, *onTable->tableUtil, stepConstants_, t);
}

std::pair<Vector3, Vector3> SceneObjectManager::ResolveCollisionEqualMass(Vector3 v1, float e1, Vector3 v2, float e2,
                                                                          Vector3 n, bool playSound) {
    const Vector3 relative = v1 - v2;
    const float a = Vector3::Dot(relative, n);
    const Vector3 N = n * a;
    const Vector3 T = relative - N;
    const float b = N.magnitude();
    const float k = b > 0.0f ? std::min(1.0f, 1.5f / b) : 1.0f;
    if (playSound) AudioManager::Instance()->PlayBallCollideSound(b);
    const float D = b * b - 2.0f * (1.0f - e1 * e2) * k * (b * b + T.sqrMagnitude());
    if (D >= 0.0f) {
        const float beta = (b - std::sqrt(D)) / 2.0f;
        return {v2 + T + n * beta, v2 + N - n * beta};
    }
    return {(v2 + T + n * (b / 2.0f)) * std::sqrt(e1), (v2 + N) * std::sqrt(e2)};
}

}  // namespace Billiard
