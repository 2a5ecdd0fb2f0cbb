#pragma once

// Program-wide switches.
class Application {
public:
    // Frames per second the real-time loop aims for; <= 0 runs unpaced.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Asks the loop to end after the current frame (window close does the same).
    static void Quit();
    static bool isQuitRequested();
    static void ClearQuitRequest();
};
