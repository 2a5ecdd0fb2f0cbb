#pragma once
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

// The program and what it asks of the operating system: where its files live, which language
// the device speaks, handing web pages to the desktop's browser, and the main loop's switches.
// (The loop switches are defined in engine/time/, the rest in engine/platform/.)
class Application {
public:
    // Frames per second the real-time loop aims for; <= 0 runs unpaced.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Asks the loop to end after the current frame (window close does the same).
    static void Quit();
    static bool isQuitRequested();
    static void ClearQuitRequest();

    // The folder for saves, preferences and logs, ending in '/'. Created when missing.
    // Chosen in this order: SetPersistentDataPath, the environment variable
    // BILLIARDS_DATA_DIR, then SDL's per-user folder ($XDG_DATA_HOME/billiards/).
    // Empty only when none of them can be created (logged).
    static std::string persistentDataPath();
    // Tests point the data folder at a scratch folder; an empty path removes the override.
    static void SetPersistentDataPath(std::string path);

    // The first preferred locale of the user's session.
    static SystemLanguage systemLanguage();

    // Hands an http or https address to xdg-open, without a shell. Anything else (other
    // schemes, spaces, control characters) is refused and logged. True when xdg-open started.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableURL(std::string_view url);
};
