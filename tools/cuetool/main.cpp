// The cue asset tool: writes the cue prefabs, materials and meshes, paints the cue textures at
// build time, and renders the shipped cues to look at them.
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/time/EngineLoop.h"
#include "tools/cuetool/CueAssets.h"
#include "tools/cuetool/CueRender.h"
#include "tools/cuetool/CueTextures.h"

namespace {

// Exit code 2 marks a wrong call, apart from 1 for work that failed.
int Usage() {
    std::cerr << "usage: cuetool assets --out <folder>      prefabs, materials and meshes (resources/PoolCues)\n"
                 "       cuetool textures --out <folder>    painted cue textures\n"
                 "       cuetool render <png> [size]        every shipped cue on the cloth (view size, 0.75: all)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // These two commands return before SDL is started, since they write files and open no display.
    if (args.size() == 3 && args[1] == "--out") {
        if (args[0] == "assets") return cuetool::WriteAssets(args[2]) ? 0 : 1;
        if (args[0] == "textures") return cuetool::WriteTextures(args[2]) ? 0 : 1;
    }
    if (args.size() < 2 || args.size() > 3 || args[0] != "render") return Usage();
    char* end = nullptr;
    const float size = args.size() == 3 ? std::strtof(args[2].c_str(), &end) : 0.75f;
    // Text left over after the number, as in "0.5x", is refused. The range test is negated so that
    // NaN fails too, and an empty argument reads as 0 and falls below the range.
    if (args.size() == 3 && (*end != '\0' || !(size > 0.05f && size <= 2.0f))) return Usage();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    const int rc = cuetool::RenderCues(args[1], size) ? 0 : 1;
    // RenderCues has already released its display on return; the engine goes down while SDL is
    // still running.
    EngineLoop::Shutdown();
    SDL_Quit();
    return rc;
}
