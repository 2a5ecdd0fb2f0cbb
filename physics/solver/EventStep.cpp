/*
 * Carries the balls through one fixed step, event by event: find the next event within the time
 * left, move the balls to it, change the balls it names, then search again. Run owns that loop and
 * Resolve its body, which picks a response by event type. The search reads each ball's phase and
 * stored phase end, so a response that changes a ball's motion also refreshes them.
 */
#include "physics/solver/EventStep.h"

#include <cassert>

#include "physics/solver/PoolPhysics.h"

namespace Billiard {

namespace {

// An event's agents come from a search over the very lists the caller hands out; one outside
// them is a caller's fault (lists changed under a pending event), caught in checked builds.
[[maybe_unused]] bool AgentsFit(const BallEvent& e, size_t balls, size_t pockets) {
    const auto in = [](int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
    switch (e.eventType) {
        case BallEventType::NONE:
        case BallEventType::STICK_BALL: return true;
        case BallEventType::BALL_BALL: return in(e.agents[0], balls) && in(e.agents[1], balls) && e.agents[0] != e.agents[1];
        case BallEventType::BALL_POCKET: return in(e.agents[0], balls) && in(e.agents[1], pockets);
        // Cushion and transition events name one ball and carry -1 in the second slot, so only the
        // first is checked.
        default: return in(e.agents[0], balls);
    }
}

}  // namespace

// An override must keep stored phase ends counted from the present: Resolve recomputes them only
// for the balls an event names, while the search compares every ball's with the time left.
void EventStepWorld::Advance(float t, const PhysicsConstants& k) {
    for (PhysicsBall* ball : Balls()) {
        if (ball->IsMoving()) ball->UpdatePosition(t, k);
    }
}

void EventStepWorld::Pocket(const BallEvent& e) {
    PhysicsBall& ball = *Balls()[e.agents[0]];
    ball.m_state = BallState::Pocketed;
    ball.m_rvw[1] = Vector3::zero;
    ball.m_rvw[2] = Vector3::zero;
}

void EventStepWorld::Resolved(const BallEvent&, float) {}

void EventStep::RefreshTransitions(Evolution::Balls balls, const PhysicsConstants& k) {
    for (PhysicsBall* ball : balls) ball->update_next_transition_event(k);
}

EventStepOutcome EventStep::Run(EventStepWorld& world, const PhysicsConstants& k, float dt) {
    EventStepOutcome outcome;
    RefreshTransitions(world.Balls(), k);
    while (dt > 0.0f) {
        const BallEvent e =
            Evolution::get_next_event(world.Balls(), world.Pockets(), world.Cushion(), k, static_cast<double>(dt));
        // An event exactly at dt is still resolved. With dt 0.02 and an event at 0.015, 0.005 is
        // left; if the next is 0.01 away, the balls advance 0.005 and the step ends.
        if (dt < e.time) {
            world.Advance(dt, k);
            break;
        }
        // Tested once an event is known to fall inside the step, so exactly kMaxEventsPerStep
        // events are not cut short. The event just found gets no response.
        if (outcome.events == kMaxEventsPerStep) {
            outcome.cutShort = true;
            world.Advance(dt, k);
            break;
        }
        Resolve(world, e, k);
        ++outcome.events;
        dt -= e.time;
    }
    return outcome;
}

void EventStep::Resolve(EventStepWorld& world, const BallEvent& e, const PhysicsConstants& k) {
    assert(AgentsFit(e, world.Balls().size(), world.Pockets().size()) && "event agents outside the step's lists");
    world.Advance(e.time, k);
    // Still read after world.Pocket below, so an override of Pocket must leave the list in place
    // until Resolved is called.
    const Evolution::Balls balls = world.Balls();
    float closingSpeed = 0.0f;
    switch (e.eventType) {
        case BallEventType::BALL_BALL: {
            PhysicsBall& a = *balls[e.agents[0]];
            PhysicsBall& b = *balls[e.agents[1]];
            closingSpeed = (a.m_rvw[1] - b.m_rvw[1]).magnitude();
            ResolveBallBall(a, b, k);
            break;
        }
        case BallEventType::BALL_CUSHION:
            ResolveBallCushion(*balls[e.agents[0]], e.normal, k);
            break;
        case BallEventType::BALL_POCKET:
            world.Pocket(e);
            // Whatever the caller did, a ball out of play keeps no stale phase end.
            balls[e.agents[0]]->update_next_transition_event(k);
            break;
        case BallEventType::SPINNING_STATIONARY:
        case BallEventType::ROLLING_STATIONARY:
        case BallEventType::ROLLING_SPINNING:
        case BallEventType::SLIDING_ROLLING:
            ResolveTransition(*balls[e.agents[0]], e, k);
            break;
        case BallEventType::NONE:
        case BallEventType::STICK_BALL:
            return;
    }
    world.Resolved(e, closingSpeed);
}

void EventStep::ResolveBallBall(PhysicsBall& a, PhysicsBall& b, const PhysicsConstants& k) {
    const Vector3 n = Vector3(b.m_rvw[0].x - a.m_rvw[0].x, 0.0f, b.m_rvw[0].z - a.m_rvw[0].z).normalized();
    // Only the speed along the line of centres counts, positive when closing: with n = (1, 0, 0),
    // a moving at 0.5 along x and b at rest, it is 0.5.
    if (Vector3::Dot(a.m_rvw[1] - b.m_rvw[1], n) < PoolPhysics::kPushSpeed) {
        PoolPhysics::ResolvePushingContact(a.m_rvw, b.m_rvw);
    } else {
        PoolPhysics::ResolveBallBallCollision(a.m_rvw, b.m_rvw);
    }
    PoolPhysics::separate_overlapping_balls(a.m_rvw, b.m_rvw, a.radius + b.radius);
    // Both balls restart as Sliding whatever phase they were in, since the phase ends stored
    // before the hit no longer hold.
    for (PhysicsBall* ball : {&a, &b}) {
        ball->m_state = BallState::Sliding;
        ball->update_next_transition_event(k);
    }
}

void EventStep::ResolveBallCushion(PhysicsBall& ball, Vector3 normal, const PhysicsConstants& k) {
    ball.m_rvw = PoolPhysics::ResolveBallCushionCollision(ball.m_rvw, normal, ball.radius, ball.mass,
                                                          kCushionContactHeight * ball.radius, k.e_c, k.u_c,
                                                          k.u_sp_coef);
    ball.m_state = BallState::Sliding;
    ball.update_next_transition_event(k);
}

// The new phase comes from the event alone; no velocity is set here.
void EventStep::ResolveTransition(PhysicsBall& ball, const BallEvent& e, const PhysicsConstants& k) {
    ball.m_state = BallEvent::ball_transition_motion_states(e);
    ball.update_next_transition_event(k);
}

}  // namespace Billiard
