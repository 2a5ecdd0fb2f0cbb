#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/levelbot/ShotSearch.h"

class Display;

namespace levelbot {

// The game booted headless the way a player's start reaches a level: the shipped game scene in
// a clean engine, the records in a scratch data folder of its own (never the player's), and the
// starting cue owned. Levels start through the game scene, shots are struck the way the cue
// strikes, frames are stepped at the fixed rate.
class BotGame {
public:
    BotGame();
    ~BotGame();
    BotGame(const BotGame&) = delete;
    BotGame& operator=(const BotGame&) = delete;

    // False (logged) when the game scene cannot be loaded.
    bool Boot();
    // The level starts ("0" is the tutorial) and runs its first round; draws are seeded.
    bool StartLevel(const std::string& levelId, unsigned seed);
    // Leaves the level as the result screen does.
    void ExitLevel();
    static void Frames(int count);

    // The table as it stands now.
    Position Read() const;
    // A table set up like `position` (the table, the cue ball, the targets, the block balls, the
    // shut pockets, the black holes, the pickups and the combo) through the level loader, the shot
    // played, and what it did. A black-hole ball and a gold flyer keep what is left of their lives; the walkers' and
    // flyers' draws are the copy's own.
    Outcome Try(const Position& position, const Shot& shot, unsigned seed);
    // Plays a shot on the table in play and waits until it has come to rest (or the level has
    // ended). The cue ball left the table when `cueBallLost` comes back true.
    void Play(const Shot& shot, bool* cueBallLost = nullptr);

    // What the screen shows now, drawn into a 1280 x 720 PNG.
    bool Picture(const std::string& png);

    static constexpr float kFrame = 0.02f;
    static constexpr float kShotSeconds = 40.0f;

    // What a black-hole ball turns into.
    static constexpr const char* kBlackHolePrefab = "Particles/BlackHole";

private:
    static void CopyPockets(const Position& position);
    static void CopyPickups(const Position& position);
    static void CopyBlockBallAges(const Position& position);

    std::string dataFolder_;
    std::unique_ptr<Display> display_;
};

}  // namespace levelbot
