#include "physics/solver/scenarios/StepDriver.h"

#include <algorithm>

#include "physics/solver/PoolPhysics.h"
#include "physics/solver/SolverLog.h"

namespace Billiard::Scenarios {

StepDriver::StepDriver(Scenario& scenario) : scenario_(scenario) {
    for (PhysicsBall& ball : scenario_.balls) balls_.push_back(&ball);
    cushion_ = [this](const PhysicsBall& ball, int) {
        return scenario_.table.CushionContact(ball, scenario_.constants);
    };
}

void StepDriver::Step(float dt) {
    ++steps_;
    const PhysicsConstants& k = scenario_.constants;
    for (PhysicsBall* ball : balls_) ball->update_next_transition_event(k);
    int eventsThisStep = 0;
    while (dt > 0.0f) {
        const BallEvent e = Evolution::get_next_event(balls_, scenario_.table.pockets, cushion_, k, dt);
        if (dt < e.time) {
            Advance(dt);
            break;
        }
        if (++eventsThisStep > kMaxEventsPerStep) {
            SolverLog::LogError("physics step cut short after too many events");
            ++truncatedSteps_;
            Advance(dt);
            break;
        }
        Advance(e.time);
        Resolve(e);
        ++events_;
        if (onEvent) onEvent(e);
        dt -= e.time;
    }
    mostEventsInOneStep_ = std::max(mostEventsInOneStep_, eventsThisStep);
}

bool StepDriver::AtRest() const {
    return std::none_of(balls_.begin(), balls_.end(), [](const PhysicsBall* b) { return b->IsMoving(); });
}

bool StepDriver::RunToRest(float maxSeconds) {
    const auto maxSteps = static_cast<std::uint64_t>(maxSeconds / kFixedStep);
    for (std::uint64_t i = 0; i < maxSteps; ++i) {
        if (AtRest()) return true;
        Step();
    }
    return AtRest();
}

void StepDriver::Advance(float t) {
    for (PhysicsBall* ball : balls_) ball->UpdatePosition(t, scenario_.constants);
}

void StepDriver::Resolve(const BallEvent& e) {
    const PhysicsConstants& k = scenario_.constants;
    switch (e.eventType) {
        case BallEventType::BALL_BALL: {
            PhysicsBall& a = *balls_[e.agents[0]];
            PhysicsBall& b = *balls_[e.agents[1]];
            PoolPhysics::ResolveBallBallCollision(a.m_rvw, b.m_rvw);
            PoolPhysics::separate_overlapping_balls(a.m_rvw, b.m_rvw, a.radius + b.radius);
            for (PhysicsBall* ball : {&a, &b}) {
                ball->m_state = BallState::Sliding;
                ball->update_next_transition_event(k);
            }
            break;
        }
        case BallEventType::BALL_CUSHION: {
            PhysicsBall& ball = *balls_[e.agents[0]];
            ball.m_rvw = PoolPhysics::ResolveBallCushionCollision(ball.m_rvw, e.normal, ball.radius, ball.mass,
                                                                  1.4f * ball.radius, k.e_c, k.u_c, k.u_sp_coef);
            ball.m_state = BallState::Sliding;
            ball.update_next_transition_event(k);
            break;
        }
        case BallEventType::BALL_POCKET: {
            PhysicsBall& ball = *balls_[e.agents[0]];
            ball.m_state = BallState::Pocketed;
            ball.m_rvw[1] = Vector3::zero;
            ball.m_rvw[2] = Vector3::zero;
            ball.update_next_transition_event(k);
            break;
        }
        case BallEventType::SPINNING_STATIONARY:
        case BallEventType::ROLLING_STATIONARY:
        case BallEventType::ROLLING_SPINNING:
        case BallEventType::SLIDING_ROLLING: {
            PhysicsBall& ball = *balls_[e.agents[0]];
            ball.m_state = BallEvent::ball_transition_motion_states(e);
            ball.update_next_transition_event(k);
            break;
        }
        case BallEventType::NONE:
        case BallEventType::STICK_BALL:
            break;
    }
}

}  // namespace Billiard::Scenarios
