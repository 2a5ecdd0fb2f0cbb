#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>

#include "engine/math/Vector3.h"
#include "physics/solver/BallEvent.h"
#include "physics/solver/CollisionInfo.h"
#include "physics/solver/PhysicsBall.h"
#include "physics/solver/PhysicsConstants.h"

namespace Billiard {

// A pocket as the search sees it: a circle that takes a ball's centre while it is open.
struct PhysicsPocket {
    Vector3 position;
    float radius = 0.08f;
    bool isOpen = true;
};

// Answers the table's cushion query for one translating ball (its index in the ball list):
// the contact within the look-ahead, or none. An empty query means a table without walls.
using CushionQuery = std::function<std::optional<CollisionInfo>(const PhysicsBall& ball, int index)>;

// Finds the next event. Every search is fresh: nothing is kept between searches.
//
// `horizon` is how far ahead the caller will advance at most (the rest of its fixed step).
// Contacts later than that are not searched for; they come up again in a later search.
class Evolution {
public:
    using Balls = std::span<PhysicsBall* const>;
    using Pockets = std::span<const PhysicsPocket>;
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    // The earliest stored transition (the last ball wins ties), agent set to that ball.
    static BallEvent get_min_transition_event_time(Balls balls);
    static BallEvent get_min_ball_ball_event_time(Balls balls, const PhysicsConstants& k,
                                                  double horizon = kUnbounded);
    static BallEvent get_min_ball_cushion_event_time(Balls balls, const CushionQuery& query);
    static BallEvent get_min_ball_pocket_event_time(Balls balls, Pockets pockets, const PhysicsConstants& k,
                                                    double horizon = kUnbounded);
    // On equal times: transition, then ball-ball, then cushion, then pocket.
    static BallEvent get_next_event(Balls balls, Pockets pockets, const CushionQuery& cushion,
                                    const PhysicsConstants& k, double horizon = kUnbounded);
};

}  // namespace Billiard
