#pragma once

#include <array>
#include <limits>

#include "engine/math/Vector3.h"
#include "physics/solver/BallState.h"

namespace Billiard {

enum class BallEventType {
    NONE = 0,
    BALL_BALL = 1,
    BALL_CUSHION = 2,
    BALL_POCKET = 3,
    STICK_BALL = 4,
    SPINNING_STATIONARY = 5,
    ROLLING_STATIONARY = 6,
    ROLLING_SPINNING = 7,
    SLIDING_ROLLING = 8,
};

// One event of the solver. Agents are indices into the lists the search was given:
// BALL_BALL [ball, ball], BALL_POCKET [ball, pocket], every other type [ball]; -1 when unused.
struct BallEvent {
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    BallEventType eventType = BallEventType::NONE;
    float time = kNever;  // seconds from the moment the event was computed
    std::array<int, 2> agents{-1, -1};
    Vector3 normal;  // cushion normal of a BALL_CUSHION event

    BallEvent() = default;
    BallEvent(BallEventType type, int agent, float t) : eventType(type), time(t), agents{agent, -1} {}
    BallEvent(BallEventType type, std::array<int, 2> twoAgents, float t)
        : eventType(type), time(t), agents(twoAgents) {}

    // The motion state a transition event leads to (Stationary for any other type).
    static BallState ball_transition_motion_states(const BallEvent& event);
};

}  // namespace Billiard
