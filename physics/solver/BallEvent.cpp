/*
 * Derives a ball's next motion state from the event's type alone, without looking at its time or
 * agents.
 */
#include "physics/solver/BallEvent.h"

namespace Billiard {

BallState BallEvent::ball_transition_motion_states(const BallEvent& event) {
    switch (event.eventType) {
        case BallEventType::ROLLING_SPINNING: return BallState::Spinning;
        case BallEventType::SLIDING_ROLLING: return BallState::Rolling;
        default: return BallState::Stationary;
    }
}

}  // namespace Billiard
