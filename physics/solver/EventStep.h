#pragma once

#include "physics/solver/BallEvent.h"
#include "physics/solver/Evolution.h"
#include "physics/solver/PhysicsBall.h"
#include "physics/solver/PhysicsConstants.h"

namespace Billiard {

// The cushion meets a ball above its centre, at this multiple of its radius.
inline constexpr float kCushionContactHeight = 1.4f;
// How far ahead the cushion query looks, in seconds.
inline constexpr float kCushionLookAhead = 0.02f;

// The caller's side of the event loop. The loop finds each event and resolves its physics; the
// caller says what the search reads, how the balls advance and what a pocket does to a ball, and
// hears of every event once it is resolved (the game plays its sounds and ball hooks there).
class EventStepWorld {
public:
    virtual ~EventStepWorld() = default;

    // The lists the next search reads. Asked again before every search: the caller's answer to
    // an event may add or remove balls, or open and close pockets. Event agents index them.
    virtual Evolution::Balls Balls() = 0;
    virtual Evolution::Pockets Pockets() = 0;
    // Empty for a table without walls (no cushion events at all).
    virtual const CushionQuery& Cushion() = 0;

    // Advances every moving ball by t; by default each by its own motion law.
    virtual void Advance(float t, const PhysicsConstants& k);
    // A ball's centre has reached an open pocket; by default it leaves play where it is, at rest.
    virtual void Pocket(const BallEvent& e);
    // After an event is resolved, with the balls already answering it. `closingSpeed` is how fast
    // the two balls of a BALL_BALL event met (|vA - vB| just before the contact), else 0.
    virtual void Resolved(const BallEvent& e, float closingSpeed);
};

struct EventStepOutcome {
    int events = 0;         // events resolved in the step
    bool cutShort = false;  // the step needed more than kMaxEventsPerStep; its balls were advanced to its end
};

// One fixed step of the event loop, shared by the game and the solver's own scenarios: every
// ball's transition refreshed, then until the step is used up the next event is found, every
// ball advanced to it and the event resolved.
class EventStep {
public:
    // Guards a frame against a fault; an ordinary step needs a few dozen events at most.
    static constexpr int kMaxEventsPerStep = 2000;

    static EventStepOutcome Run(EventStepWorld& world, const PhysicsConstants& k, float dt);
    // Advances every ball to the event and applies it (the loop's own body).
    static void Resolve(EventStepWorld& world, const BallEvent& e, const PhysicsConstants& k);

    static void RefreshTransitions(Evolution::Balls balls, const PhysicsConstants& k);
    // The responses, each leaving its balls Sliding (or in their new phase) with a fresh transition.
    static void ResolveBallBall(PhysicsBall& a, PhysicsBall& b, const PhysicsConstants& k);
    static void ResolveBallCushion(PhysicsBall& ball, Vector3 normal, const PhysicsConstants& k);
    static void ResolveTransition(PhysicsBall& ball, const BallEvent& e, const PhysicsConstants& k);
};

}  // namespace Billiard
