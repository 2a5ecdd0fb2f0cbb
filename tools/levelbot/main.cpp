// levelbot: plays the shipped levels through the game's own code path and reports each.
//
//   levelbot picture LEVEL OUT.png     the level as the player first sees it
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/levelbot/BotGame.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: levelbot picture LEVEL OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 2;
    {
        levelbot::BotGame game;
        if (args[0] == "picture" && args.size() == 3) {
            rc = game.Boot() && game.StartLevel(args[1]) && game.Picture(args[2]) ? 0 : 1;
        } else {
            rc = Usage();
        }
    }
    SDL_Quit();
    return rc;
}
