#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Transform;

namespace Billiard {
class Ball;
class PoolCue;
class Table;
}  // namespace Billiard

namespace shottool {

// A level put together the way the level loader does it: the level root "SceneObjects" with a
// shipped table and balls under it, the registry initialised and the level running. Shots are
// played through the real code path (cue strike, fixed steps, registry, drops, level flow).
// Shared by the shot tool, the tests and the benchmarks.
class ShotScene {
public:
    // Instantiates "Tables/<name>" under a fresh level root, with the aiming lines the game scene
    // hands every table; false (logged) when it is missing.
    bool LoadTable(const std::string& name);
    // A ball "Ball<number>" at a table spot; number 0 is the cue ball.
    Billiard::Ball* AddBall(int number, Vector3 position);
    // The shipped ball "Balls/Ball<number>" (model, shadow, collider) at a table spot.
    Billiard::Ball* AddShippedBall(int number, Vector3 position);
    // The equipped cue's model, as the level file's cue item makes it.
    Billiard::PoolCue* AddCue();
    // The fifteen object balls in a triangle whose apex is at `apex`, opening along `direction`,
    // a fraction of a millimetre apart with the gaps jittered as `seed` says; the shipped balls
    // with `shipped`.
    void AddRack(Vector3 apex, Vector3 direction, std::uint32_t seed = 1, bool shipped = false);
    // The level starts: per-level state reset, the registry initialised, and one frame later
    // the first round is prepared and the game runs.
    void Start();

    // The cue strikes the cue ball: speed is the cue's, direction is flattened, impact is the
    // spin-picker point in [-1, 1]^2.
    void Strike(Vector3 direction, float speed, Vector2 impact = {});
    // Runs frames (of one fixed step each by default) until the round has ended (the next round
    // is being aimed, or the level has stopped running), calling `perFrame` after each frame.
    // False when `maxSeconds` of game time pass first.
    bool PlayToRest(float maxSeconds = 60.0f, const std::function<void()>& perFrame = {}, float frame = kFrame);

    static constexpr float kFrame = 0.02f;

    Transform* root() const { return root_; }
    Billiard::Table* table() const { return table_; }
    Billiard::Ball* cueBall() const;
    // Where a ball's centre may lie: the inset outline, clear of the island.
    bool OnCloth(Vector3 p, float radius) const;

private:
    Transform* root_ = nullptr;
    Billiard::Table* table_ = nullptr;
};

// The shipped tables, by name.
std::vector<std::string> ShippedTables();

}  // namespace shottool
