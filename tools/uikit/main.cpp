// The interface kit's build tool: paints the sprites that need a font (the gold digits of the
// dynamic atlas) and writes the screen assets built from the kit's pieces. The rest of the kit is
// SVG under resources/Sprites/UI. See README.md.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/time/EngineLoop.h"
#include "tools/uikit/Digits.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

namespace {

int Usage() {
    std::cerr << "usage: uikit digits --out <folder>     the gold digit sprites\n"
                 "       uikit screens --out <folder>    the screen assets, into <folder>/UI (reads the\n"
                 "                                       kit's sprites from <folder>)\n";
    return 2;
}

bool WriteScreens(const std::string& out) {
    Resources::SetRootPath(out);
    kit::RegisterAssetWriters();
    const bool ok = uikit::WriteHomeScreens(out) && uikit::WriteLevelMapScreen(out) &&
                    uikit::WriteLevelTargetScreen(out) && uikit::WriteGameScreen(out) && uikit::WriteSdkScreens(out) &&
                    uikit::WriteFailScreens(out) && uikit::WriteGuideScreens(out) &&
                    uikit::WriteLevelListScreens(out) &&
                    uikit::WriteSuccessScreens(out) && uikit::WriteRewardScreens(out) &&
                    uikit::WriteShopScreen(out) &&
                    uikit::WritePoolCueScreen(out);
    EngineLoop::Shutdown();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 3 || args[1] != "--out") return Usage();
    if (args[0] == "digits") return uikit::WriteDigits(args[2]) ? 0 : 1;
    if (args[0] == "screens") return WriteScreens(args[2]) ? 0 : 1;
    return Usage();
}
