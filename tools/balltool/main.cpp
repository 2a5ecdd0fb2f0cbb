// The ball asset tool: writes the ball prefabs, materials and meshes, paints the ball textures at
// build time, and renders the shipped balls on a table to look at them.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/time/EngineLoop.h"
#include "tools/balltool/BallAssets.h"
#include "tools/balltool/BallRender.h"

namespace {

int Usage() {
    std::cerr << "usage: balltool assets --out <folder>      prefabs, materials and meshes (resources/Balls)\n"
                 "       balltool textures --out <folder>    painted ball textures\n"
                 "       balltool render <table> <png>       the shipped balls on Tables/<table>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 3) return Usage();
    if (args[0] == "assets" && args[1] == "--out") return balltool::WriteAssets(args[2]) ? 0 : 1;
    if (args[0] == "textures" && args[1] == "--out") return balltool::WriteTextures(args[2]) ? 0 : 1;
    if (args[0] != "render") return Usage();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    const int rc = balltool::RenderBalls(args[1], args[2]) ? 0 : 1;
    EngineLoop::Shutdown();
    SDL_Quit();
    return rc;
}
