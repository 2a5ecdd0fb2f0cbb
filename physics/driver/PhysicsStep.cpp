// The fixed-step physics driver of the registry: the solver's event loop over the registered
// balls, the four event resolutions, the end-of-motion check that hands over to the level flow,
// the cushion query the event search asks, and the equal-mass contact of the bounce preview.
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
#include "physics/solver/PoolPhysics.h"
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

void SceneObjectManager::UpdateBallsNextTransitionEvent() {
    for (const Ref<Ball>& ball : balls) {
        if (ball) ball->PhysicsBall::update_next_transition_event(stepConstants_);
    }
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
    UpdateBallsNextTransitionEvent();
    // A table with walls answers cushion contacts through its boundary; without walls there are
    // no cushion events at all.
    CushionQuery cushion;
    if (!walls.empty()) {
        cushion = [this](const PhysicsBall&, int index) {
            return CircleWallCollisionByTable(stepBalls_[index], table.get(), kCushionLookAhead);
        };
    }
    int events = 0;
    while (dt > 0.0f) {
        // A resolution may add or remove balls, or open and close pockets.
        CollectPhysicsSnapshot();
        const BallEvent e = Evolution::get_next_event(stepPhysicsBalls_, stepPockets_, cushion, stepConstants_, dt);
        if (dt < e.time) {
            UpdateBallsPosition(dt);
            break;
        }
        if (++events > kMaxEventsPerStep) {
            Debug::LogError("Physics step cut short after " + std::to_string(kMaxEventsPerStep) + " events");
            ++truncatedSteps_;
            UpdateBallsPosition(dt);
            break;
        }
        ResolveBallEvent(e);
        dt -= e.time;
    }
    CheckRoundComplete();
}

void SceneObjectManager::ResolveBallEvent(const BallEvent& e) {
    UpdateBallsPosition(e.time);
    switch (e.eventType) {
        case BallEventType::BALL_BALL:
            resolve_ball_ball(e);
            break;
        case BallEventType::BALL_CUSHION:
            resolve_ball_cushion(e);
            break;
        case BallEventType::BALL_POCKET:
            resolve_pocketed(e);
            break;
        case BallEventType::SPINNING_STATIONARY:
        case BallEventType::ROLLING_STATIONARY:
        case BallEventType::ROLLING_SPINNING:
        case BallEventType::SLIDING_ROLLING:
            resolve_transition(e);
            break;
        case BallEventType::NONE:
        case BallEventType::STICK_BALL:
            break;
    }
    if (onEventResolved && e.agents[0] >= 0) {
        const bool pair = e.eventType == BallEventType::BALL_BALL;
        const bool pocket = e.eventType == BallEventType::BALL_POCKET;
        onEventResolved(e, stepBalls_[e.agents[0]], pair ? stepBalls_[e.agents[1]] : nullptr,
                        pocket ? stepHoles_[e.agents[1]] : nullptr);
    }
}

void SceneObjectManager::resolve_ball_ball(const BallEvent& e) {
    Ball* a = stepBalls_[e.agents[0]];
    Ball* b = stepBalls_[e.agents[1]];
    AudioManager::Instance()->PlayBallCollideSound((a->velocity() - b->velocity()).magnitude());
    PoolPhysics::ResolveBallBallCollision(a->m_rvw, b->m_rvw);
    PoolPhysics::separate_overlapping_balls(a->m_rvw, b->m_rvw, a->radius + b->radius);
    for (Ball* ball : {a, b}) {
        ball->m_state = BallState::Sliding;
        ball->PhysicsBall::update_next_transition_event(stepConstants_);
    }
    a->OnCollideOtherBall(b);
    b->OnCollideOtherBall(a);
}

void SceneObjectManager::resolve_ball_cushion(const BallEvent& e) {
    Ball* ball = stepBalls_[e.agents[0]];
    const PhysicsConstants& k = stepConstants_;
    ball->m_rvw = PoolPhysics::ResolveBallCushionCollision(ball->m_rvw, e.normal, ball->radius, ball->mass,
                                                          1.4f * ball->radius, k.e_c, k.u_c, k.u_sp_coef);
    ball->m_state = BallState::Sliding;
    ball->PhysicsBall::update_next_transition_event(k);
    if (ball->type == BallType::White) ball->AfterCollider();
    AudioManager::Instance()->PlayCollideEdgeSound(ball->velocity().magnitude());
}

void SceneObjectManager::resolve_transition(const BallEvent& e) {
    Ball* ball = stepBalls_[e.agents[0]];
    ball->m_state = BallEvent::ball_transition_motion_states(e);
    ball->PhysicsBall::update_next_transition_event(stepConstants_);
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
