#include "tools/levelbot/ShotSearch.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace levelbot {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMaxCut = 72.0f * kPi / 180.0f;
// Pot lines tried per round, and the forces and spins each is played with.
constexpr size_t kLinesTried = 6;
constexpr float kForces[] = {0.55f, 0.8f, 1.05f, 0.35f, 1.25f};
const Vector2 kSpins[] = {{0.0f, 0.0f}, {0.0f, -0.55f}, {0.0f, 0.55f}, {-0.5f, 0.0f}, {0.5f, 0.0f}};
// Turns of the aim in degrees: the pocket's centre is not always the best point to send a ball to.
constexpr float kTurns[] = {0.0f, 0.6f, -0.6f, 1.3f, -1.3f};

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

// Distance from p to the segment a-b, in the table plane.
float SegmentDistance(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = Flat(b - a), ap = Flat(p - a);
    const float len2 = Vector3::Dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(Vector3::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).magnitude();
}

Vector3 Turned(Vector3 d, float degrees) {
    const float a = degrees * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
    return Vector3(d.x * c - d.z * s, 0.0f, d.x * s + d.z * c).normalized();
}

// Better outcomes compare greater.
float Value(const Outcome& o) {
    if (o.levelLost) return -1000.0f;
    // A move is worth a little: between two shots alike, the one that costs fewer (a step ball
    // touched costs one more).
    return 10.0f * static_cast<float>(o.potted) - (o.cueBallLost ? 25.0f : 0.0f) - 2.0f * static_cast<float>(o.steps) +
           Ease(o.after);
}

}  // namespace

std::vector<PotLine> PotLines(const Position& position) {
    std::vector<PotLine> lines;
    const float r = position.ballRadius;
    for (size_t i = 0; i < position.targets.size(); ++i) {
        const Vector3 target = position.targets[i].at;
        for (const Vector3& pocket : position.pockets) {
            const Vector3 toPocket = Flat(pocket - target);
            if (toPocket.magnitude() < 1e-4f) continue;
            const Vector3 ghost = target - toPocket.normalized() * (2.0f * r);
            const Vector3 aim = Flat(ghost - position.cueBall);
            if (aim.magnitude() < 1e-4f) continue;
            const float cut = std::acos(std::clamp(Vector3::Dot(aim.normalized(), toPocket.normalized()), -1.0f, 1.0f));
            if (cut > kMaxCut) continue;
            auto inTheWay = [&](Vector3 other) {
                return SegmentDistance(other, position.cueBall, ghost) < 2.0f * r ||
                       SegmentDistance(other, target, pocket) < 2.0f * r;
            };
            bool blocked = false;
            for (size_t j = 0; j < position.targets.size() && !blocked; ++j) {
                if (j != i) blocked = inTheWay(position.targets[j].at);
            }
            for (size_t j = 0; j < position.blockers.size() && !blocked; ++j) blocked = inTheWay(position.blockers[j].at);
            if (blocked) continue;
            const float travel = aim.magnitude() + toPocket.magnitude();
            lines.push_back({static_cast<int>(i), pocket, aim.normalized(), cut / kMaxCut + 0.35f * travel});
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const PotLine& a, const PotLine& b) { return a.difficulty < b.difficulty; });
    return lines;
}

float Ease(const Position& position) {
    if (position.targets.empty()) return 1.0f;
    const std::vector<PotLine> lines = PotLines(position);
    return lines.empty() ? 0.0f : 1.0f / (1.0f + lines.front().difficulty);
}

SearchResult ChooseShot(const Position& position, unsigned seed, const std::function<Outcome(const Shot&)>& tryShot) {
    std::vector<Shot> candidates;
    if (position.suggested.magnitude() > 0.5f) {
        for (float force : kForces) {
            for (const Vector2& spin : kSpins) candidates.push_back({position.suggested, force, spin});
        }
    }
    const std::vector<PotLine> lines = PotLines(position);
    for (size_t k = 0; k < lines.size() && k < kLinesTried; ++k) {
        for (float turn : kTurns) {
            for (float force : kForces) {
                for (const Vector2& spin : kSpins) candidates.push_back({Turned(lines[k].aim, turn), force, spin});
            }
        }
    }
    // Nothing to pot directly: shots in a seeded spread of directions, for a lucky pot or a
    // better position.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> angle(0.0f, 2.0f * kPi);
    const size_t spread = lines.empty() ? 48 : 12;
    for (size_t i = 0; i < spread; ++i) {
        const float a = angle(rng);
        candidates.push_back({Vector3(std::cos(a), 0.0f, std::sin(a)), kForces[i % 3 + 1], kSpins[i % 3]});
    }

    SearchResult best;
    float bestValue = -1e9f;
    for (const Shot& shot : candidates) {
        Outcome outcome = tryShot(shot);
        ++best.tried;
        const float value = Value(outcome);
        if (value > bestValue) {
            bestValue = value;
            best.shot = shot;
            best.outcome = outcome;
        }
        // Good enough: a clean pot that leaves an easy next one, or the last balls down.
        const bool clean = outcome.potted > 0 && !outcome.cueBallLost && !outcome.levelLost;
        const bool cleared = clean && outcome.after.targets.empty();
        if (cleared || (clean && Ease(outcome.after) > 0.45f)) break;
    }
    return best;
}

}  // namespace levelbot
