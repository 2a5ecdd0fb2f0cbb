#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace levelbot {

// One shot as the player gives it: the cue's direction on the table, the cue's force (the force
// bar's range) and the spin picker's point in [-1, 1]^2.
struct Shot {
    Vector3 direction;
    float force = 0;
    Vector2 impact;
};

// A table at rest, as far as the next shot is concerned.
struct Position {
    std::string table;
    Vector3 cueBall;
    struct Target {
        std::string name;
        Vector3 at;
        int roundsSeen = 0;  // a black-hole ball's round starts, a gold flyer's hops: how far on it is
    };
    std::vector<Target> targets;
    std::vector<Target> blockers;  // the block balls in play, by their level item names
    std::vector<Vector3> pockets;  // the open normal pockets
    std::vector<Vector3> blackHoles;
    Vector3 suggested;  // the cue's auto-aim direction of the round; zero when it has none
    int combo = 0;      // the combo the next pot continues
    struct Pickup {
        Vector3 pocket;
        std::string name;  // the level item that makes it ("PropMoveStep", "PropCleanBall")
    };
    std::vector<Pickup> pickups;  // lying on pockets, collected by the next ball potted there
    float ballRadius = 0.043f;
};

// What a shot did, seen when the table came to rest again.
struct Outcome {
    int potted = 0;         // target balls
    int steps = 0;          // moves the shot cost
    bool cueBallLost = false;
    bool levelLost = false;
    Position after;
};

// A pot to try: a target into a pocket, with how hard it looks (0 easiest).
struct PotLine {
    int target = 0;  // index into Position::targets
    Vector3 pocket;
    Vector3 aim;  // the cue ball's direction to the ghost ball
    float difficulty = 0;
};

// The straight pots of a position whose paths no other ball (block balls included) blocks,
// easiest first.
std::vector<PotLine> PotLines(const Position& position);
// How good a position is to shoot from: 0 with nothing to pot, toward 1 for an easy pot.
float Ease(const Position& position);

// The seeded search of one round: candidates from the cue's auto-aim and the position's pot lines
// (turned a little, at several forces and spins), each tried on a copy of the position through `tryShot`; the
// best by balls potted, then cue ball kept, then the ease of the position left. Deterministic for
// a given seed and position.
struct SearchResult {
    Shot shot;
    Outcome outcome;
    int tried = 0;
};
SearchResult ChooseShot(const Position& position, unsigned seed, const std::function<Outcome(const Shot&)>& tryShot);

}  // namespace levelbot
