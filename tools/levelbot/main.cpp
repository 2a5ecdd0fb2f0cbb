// levelbot: plays the shipped levels through the game's own code path and reports each.
//
//   levelbot play [--levels A-B] [--seed N] [--write FILE] [--verbose]
//                                  every level (or levels A to B; 0 is the tutorial); the last
//                                  column counts the shots tried on copies. --write keeps the
//                                  table with the levels' digest (resources/Levels/LevelBotResults.txt:
//                                  a test checks it is current and every level won); --verbose
//                                  tells where a playthrough went otherwise than its copy
//   levelbot picture LEVEL OUT.png            the level as the player first sees it
//
// Each round the bot reads the table, tries candidate shots on copies of it (built by the level
// loader) and keeps the best; the level is then played again from its start with every shot
// chosen so far, so what it reports is one real playthrough. The search is seeded: the same seed
// gives the same table.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/log/Debug.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "tools/levelbot/BotGame.h"
#include "tools/levelbot/LevelDigest.h"

namespace {

using levelbot::BotGame;
using levelbot::Shot;

constexpr int kMaxShots = 25;
constexpr size_t kMaxRejected = 5;

struct LevelResult {
    std::string id;
    bool won = false;
    int shots = 0;
    int steps = 0;
    int budget = 0;
    int score = 0;
    int stars = 0;
    bool allClear = false;
    int tried = 0;
};

// The level from its start with `shots`; false when it ended before the last one.
bool Replay(BotGame& game, const std::string& id, unsigned seed, const std::vector<Shot>& shots) {
    if (!game.StartLevel(id, seed)) return false;
    for (const Shot& shot : shots) {
        if (!Billiard::GameManager::Instance()->IsRunning) return false;
        game.Play(shot);
    }
    return Billiard::GameManager::Instance()->IsRunning;
}

// With --verbose, each shot whose playthrough left the table otherwise than its copy predicted.
bool verbose = false;

void ReportDifference(const std::string& id, size_t shot, const levelbot::Outcome& predicted,
                      const levelbot::Position& actual) {
    if (!verbose || predicted.after.targets.size() == actual.targets.size()) return;
    std::fprintf(stderr, "level %s shot %zu: the copy left %zu targets, the level %zu\n", id.c_str(), shot,
                 predicted.after.targets.size(), actual.targets.size());
}

bool SameShot(const Shot& a, const Shot& b) {
    return a.direction == b.direction && a.force == b.force && a.impact == b.impact;
}

LevelResult PlayLevel(BotGame& game, const std::string& id, unsigned seed) {
    LevelResult result;
    result.id = id;
    std::vector<Shot> chosen;
    // Shots of this round that lost the level although their copy did not: tried no more.
    std::vector<Shot> rejected;
    bool running = Replay(game, id, seed, chosen);
    while (running && static_cast<int>(chosen.size()) < kMaxShots) {
        const levelbot::Position position = game.Read();
        const unsigned roundSeed = seed * 7919u + static_cast<unsigned>(chosen.size());
        const levelbot::SearchResult pick = levelbot::ChooseShot(position, roundSeed, [&](const Shot& s) {
            const bool refused = std::any_of(rejected.begin(), rejected.end(), [&](const Shot& r) { return SameShot(r, s); });
            levelbot::Outcome lost;
            lost.levelLost = true;
            return refused ? lost : game.Try(position, s, roundSeed);
        });
        result.tried += pick.tried;
        chosen.push_back(pick.shot);
        running = Replay(game, id, seed, chosen);
        const bool unforeseenLoss = !running && !GlobalValue::PreLevelIsWin && !pick.outcome.levelLost;
        if (verbose && !running && pick.outcome.levelLost) {
            std::fprintf(stderr, "level %s shot %zu: every shot tried lost the level\n", id.c_str(), chosen.size());
        }
        if (unforeseenLoss && rejected.size() < kMaxRejected) {
            if (verbose) std::fprintf(stderr, "level %s shot %zu: lost the level, its copy did not\n", id.c_str(), chosen.size());
            rejected.push_back(pick.shot);
            chosen.pop_back();
            running = Replay(game, id, seed, chosen);
            continue;
        }
        rejected.clear();
        if (running) ReportDifference(id, chosen.size(), pick.outcome, game.Read());
    }
    // The last replay is the playthrough reported.
    const int moveScore = ConfigManager::Instance()->globalConfig()->globalSetting.MoveStepToScore;
    result.shots = static_cast<int>(chosen.size());
    result.steps = GlobalValue::MovedSteps();
    result.budget = GlobalValue::MaxMoveSteps();
    result.won = GlobalValue::PreLevelIsWin && !Billiard::GameManager::Instance()->IsRunning;
    result.score = GlobalValue::Score() + std::max(0, result.budget - result.steps) * moveScore;
    result.stars = result.won ? Billiard::GameManager::Instance()->GetStarByScore(result.score) : 0;
    result.allClear = result.won && GlobalValue::ComboForever;
    if (verbose && !result.won) {
        const char* why = GlobalValue::TargetBallDropInBlackHole        ? "a target ball fell into a black hole"
                          : result.steps >= result.budget               ? "the moves ran out"
                          : game.Read().pockets.empty()                 ? "no pocket is open"
                          : static_cast<int>(chosen.size()) >= kMaxShots ? "the bot's shot limit"
                                                                         : "a target ball went down out of order";
        std::fprintf(stderr, "level %s lost after %zu shots: %s\n", id.c_str(), chosen.size(), why);
    }
    game.ExitLevel();
    return result;
}

bool ParseRange(const std::string& text, int& from, int& to) {
    const size_t dash = text.find('-');
    char* end = nullptr;
    from = static_cast<int>(std::strtol(text.c_str(), &end, 10));
    if (dash == std::string::npos) {
        to = from;
        return *end == '\0';
    }
    to = static_cast<int>(std::strtol(text.c_str() + dash + 1, &end, 10));
    return *end == '\0' && from >= 0 && to >= from;
}

int Play(const std::vector<std::string>& args) {
    int from = 0, to = -1;
    unsigned seed = 1;
    std::string write;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--levels" && i + 1 < args.size()) {
            if (!ParseRange(args[++i], from, to)) return 2;
        } else if (args[i] == "--seed" && i + 1 < args.size()) {
            seed = static_cast<unsigned>(std::strtoul(args[++i].c_str(), nullptr, 10));
        } else if (args[i] == "--verbose") {
            verbose = true;
        } else if (args[i] == "--write" && i + 1 < args.size()) {
            write = args[++i];
        } else {
            return 2;
        }
    }
    BotGame game;
    if (!game.Boot()) return 1;
    Debug::SetEchoToStderr(false);
    const int count = LevelConfigManager::Instance()->GetTotalLevelCount();
    if (to < 0 || to > count) to = count;
    std::string table = "| level | result | shots | steps used | score | stars | shots tried |\n|---|---|---|---|---|---|---|\n";
    std::fputs(table.c_str(), stdout);
    int lost = 0;
    for (int level = from; level <= to; ++level) {
        const LevelResult r = PlayLevel(game, std::to_string(level), seed + static_cast<unsigned>(level));
        lost += r.won ? 0 : 1;
        char row[256];
        std::snprintf(row, sizeof row, "| %s | %s | %d | %d of %d | %d | %d%s | %d |\n", level == 0 ? "tutorial" : r.id.c_str(),
                      r.won ? "won" : "lost", r.shots, r.steps, r.budget, r.score, r.stars,
                      r.allClear ? " (all clear)" : "", r.tried);
        table += row;
        std::fputs(row, stdout);
        std::fflush(stdout);
    }
    char summary[128];
    std::snprintf(summary, sizeof summary, "\nseed %u: %d of %d levels won\n", seed, to - from + 1 - lost, to - from + 1);
    std::fputs(summary, stdout);
    if (!write.empty()) {
        std::ofstream out(write, std::ios::trunc);
        out << "# Level bot results\n\nEvery level played through the game by `levelbot play --seed " << seed
            << "`: won or lost, shots taken, moves used of the budget (a shot that pots costs none), the score and"
               " stars of that playthrough, and how many shots the search tried on copies of the table.\n\n"
            << table << summary << "\n" << levelbot::kDigestPrefix << levelbot::LevelDigest(Resources::rootPath()) << "\n";
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", write.c_str());
            return 1;
        }
    }
    return lost == 0 ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr, "usage: levelbot play [--levels A-B] [--seed N] [--write FILE] [--verbose]\n       levelbot picture LEVEL OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    // The shots' sounds are not for hearing here: the device stays closed (no driver chatter).
    AudioDevice::SetAllowed(false);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 2;
    if (args[0] == "play") {
        rc = Play(args);
        if (rc == 2) Usage();
    } else if (args[0] == "picture" && args.size() == 3) {
        BotGame game;
        rc = game.Boot() && game.StartLevel(args[1], 1) && game.Picture(args[2]) ? 0 : 1;
    } else {
        rc = Usage();
    }
    SDL_Quit();
    return rc;
}
