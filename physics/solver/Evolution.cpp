#include "physics/solver/Evolution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "physics/solver/ContactRoot.h"
#include "physics/solver/Pair.h"
#include "physics/solver/PoolPhysics.h"

namespace Billiard {

namespace {

// Margin on the reach bound below, far above the rounding of the float positions it adds up.
constexpr float kReachMargin = 1e-5f;

// How far a ball can get from where it is before `limit` (or its next transition) passes:
// a bound that lets the search drop far-apart pairs without building their polynomials.
float ReachWithin(const PhysicsBall& ball, const PhysicsConstants& k, double limit) {
    if (!ball.IsTranslating()) return 0.0f;
    const float t = static_cast<float>(std::min<double>(limit, ball.next_transition_event.time));
    return ball.m_rvw[1].magnitude() * t + 0.5f * ball.mu(k) * k.g * t * t;
}

// Event times are narrowed to single precision, so a contact just past the horizon in double
// may round onto it; those must still be found.
double Widened(double horizon) { return horizon * (1.0 + 1.0 / (1 << 20)); }

bool FarApart(float ax, float az, float bx, float bz, float within) {
    const float dx = ax - bx;
    const float dz = az - bz;
    return dx * dx + dz * dz > within * within;
}

// How far each ball can get within a search (see ReachWithin), worked out once for the
// ball-pair and the pocket searches. On the stack for any rack size the game uses.
class Reaches {
public:
    Reaches(Evolution::Balls balls, const PhysicsConstants& k, double widenedHorizon) {
        if (balls.size() > storage_.size()) {
            heap_.resize(balls.size());
            data_ = heap_.data();
        }
        for (std::size_t i = 0; i < balls.size(); ++i) data_[i] = ReachWithin(*balls[i], k, widenedHorizon);
    }
    float operator[](std::size_t i) const { return data_[i]; }

private:
    std::array<float, 64> storage_;
    std::vector<float> heap_;
    float* data_ = storage_.data();
};

BallEvent BallPairSearch(Evolution::Balls balls, const Reaches& reach, const PhysicsConstants& k,
                         double horizon) {
    const std::size_t n = balls.size();
    // What the pair filter reads, copied side by side once per search: the filter runs for most
    // pairs and would otherwise chase every ball's pointer again for each of its pairs. On the
    // stack for any rack size the game uses.
    struct Spot {
        float x, z;
        float reach;  // how far the ball can get within the search
        float radius;
        bool translating, inPlay;
    };
    std::array<Spot, 64> spotStorage;
    std::vector<Spot> spotHeap;
    Spot* spots = spotStorage.data();
    if (n > spotStorage.size()) {
        spotHeap.resize(n);
        spots = spotHeap.data();
    }
    for (std::size_t i = 0; i < n; ++i) {
        const PhysicsBall& ball = *balls[i];
        spots[i] = {ball.m_rvw[0].x, ball.m_rvw[0].z, reach[i], ball.radius, ball.IsTranslating(),
                    !ball.IsPocketed()};
    }

    double bestTime = PoolPhysics::kNoContact;
    Pair<int> bestPair(-1, -1);
    for (std::size_t i = 0; i < n; ++i) {
        if (!spots[i].inPlay) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            // Only a pair with a translating ball can meet.
            if (!spots[j].inPlay || !(spots[i].translating || spots[j].translating)) continue;
            const float within = 2.0f * spots[i].radius + spots[i].reach + spots[j].reach + kReachMargin;
            if (FarApart(spots[i].x, spots[i].z, spots[j].x, spots[j].z, within)) continue;
            const PhysicsBall& a = *balls[i];
            const PhysicsBall& b = *balls[j];
            // Each motion law holds only until its ball's next transition, which is itself an
            // event and wins ties, so a contact can only be the next event before it.
            const double until = std::min({horizon, static_cast<double>(a.next_transition_event.time),
                                           static_cast<double>(b.next_transition_event.time)});
            const auto contactTime = [&] {
                return PoolPhysics::get_ball_ball_collision_time(a.m_rvw, b.m_rvw, a.m_state, b.m_state, a.mu(k),
                                                                 b.mu(k), a.mass, b.mass, k.g, k.g, a.radius, until);
            };
            if (PoolPhysics::skip_ball_ball_collision(a.m_rvw, b.m_rvw, a.m_state, b.m_state, a.radius, b.radius)) {
                if (SolverStats::auditSkips && std::isfinite(contactTime())) ++SolverStats::skippedContacts;
                continue;
            }
            const double t = contactTime();
            if (t < bestTime) {
                bestTime = t;
                bestPair.SetPair(static_cast<int>(i), static_cast<int>(j));
            }
        }
    }
    return BallEvent(BallEventType::BALL_BALL, {bestPair.first, bestPair.second}, static_cast<float>(bestTime));
}

BallEvent PocketSearch(Evolution::Balls balls, Evolution::Pockets pockets, const Reaches& reach,
                       const PhysicsConstants& k, double horizon) {
    double bestTime = PoolPhysics::kNoContact;
    std::array<int, 2> agents{-1, -1};
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const PhysicsBall& ball = *balls[i];
        if (!ball.IsTranslating()) continue;
        const double until = std::min<double>(horizon, ball.next_transition_event.time);
        for (std::size_t p = 0; p < pockets.size(); ++p) {
            const PhysicsPocket& pocket = pockets[p];
            if (!pocket.isOpen) continue;
            if (FarApart(ball.m_rvw[0].x, ball.m_rvw[0].z, pocket.position.x, pocket.position.z,
                         pocket.radius + reach[i] + kReachMargin)) {
                continue;
            }
            const double t = PoolPhysics::get_ball_pocket_collision_time(ball.m_rvw, ball.m_state, pocket.position.x,
                                                                         pocket.position.z, pocket.radius, ball.mu(k),
                                                                         ball.mass, k.g, ball.radius, until);
            if (t < bestTime) {
                bestTime = t;
                agents = {static_cast<int>(i), static_cast<int>(p)};
            }
        }
    }
    return BallEvent(BallEventType::BALL_POCKET, agents, static_cast<float>(bestTime));
}

}  // namespace

BallEvent Evolution::get_min_transition_event_time(Balls balls) {
    BallEvent best;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const BallEvent& candidate = balls[i]->next_transition_event;
        if (candidate.time <= best.time) {
            best = candidate;
            best.agents = {static_cast<int>(i), -1};
        }
    }
    return best;
}

BallEvent Evolution::get_min_ball_ball_event_time(Balls balls, const PhysicsConstants& k, double horizon) {
    horizon = Widened(horizon);
    return BallPairSearch(balls, Reaches(balls, k, horizon), k, horizon);
}

BallEvent Evolution::get_min_ball_pocket_event_time(Balls balls, Pockets pockets, const PhysicsConstants& k,
                                                    double horizon) {
    horizon = Widened(horizon);
    return PocketSearch(balls, pockets, Reaches(balls, k, horizon), k, horizon);
}

BallEvent Evolution::get_min_ball_cushion_event_time(Balls balls, const CushionQuery& query) {
    BallEvent best(BallEventType::BALL_CUSHION, -1, BallEvent::kNever);
    if (!query) return best;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (!balls[i]->IsTranslating()) continue;
        const std::optional<CollisionInfo> info = query(*balls[i], static_cast<int>(i));
        if (info && info->time < best.time) {
            best.time = info->time;
            best.agents = {static_cast<int>(i), -1};
            best.normal = info->normal;
        }
    }
    return best;
}

BallEvent Evolution::get_next_event(Balls balls, Pockets pockets, const CushionQuery& cushion,
                                    const PhysicsConstants& k, double horizon) {
    const double widened = Widened(horizon);
    const Reaches reach(balls, k, widened);
    BallEvent next;
    for (const BallEvent& candidate :
         {get_min_transition_event_time(balls), BallPairSearch(balls, reach, k, widened),
          get_min_ball_cushion_event_time(balls, cushion), PocketSearch(balls, pockets, reach, k, widened)}) {
        if (candidate.time < next.time) next = candidate;
    }
    return next;
}

}  // namespace Billiard
