#pragma once

#include <memory>
#include <string>

class Display;

namespace levelbot {

// The game booted headless the way a player's start reaches a level: the shipped game scene in
// a clean engine, the records in a scratch data folder of its own (never the player's), and the
// starting cue owned. Levels start through the game scene, frames are stepped at the fixed rate.
class BotGame {
public:
    BotGame();
    ~BotGame();
    BotGame(const BotGame&) = delete;
    BotGame& operator=(const BotGame&) = delete;

    // False (logged) when the game scene cannot be loaded.
    bool Boot();
    // The level starts ("0" is the tutorial) and runs its first round.
    bool StartLevel(const std::string& levelId);
    // Leaves the level as the result screen does.
    void ExitLevel();
    static void Frames(int count);

    // What the screen shows now, drawn into a 1280 x 720 PNG.
    bool Picture(const std::string& png);

    static constexpr float kFrame = 0.02f;

private:
    std::string dataFolder_;
    std::unique_ptr<Display> display_;
};

}  // namespace levelbot
