#pragma once

// Frame time as the game reads it. The values change only at the start of a frame (and while
// fixed steps run, see below), so everything in one frame sees the same clock.
// - deltaTime: the frame's time, capped at maximumDeltaTime and scaled by timeScale; inside
//   FixedUpdate it is fixedDeltaTime.
// - time: the sum of deltaTime; inside FixedUpdate it is fixedTime.
// - fixedTime: the time of the latest fixed step; readable at any point of the frame.
// - unscaledDeltaTime / unscaledTime: the frame's real time, neither scaled nor capped.
// - realtimeSinceStartup: the real clock. Under the headless stepper it advances by exactly the
//   stepped dt, so tests stay deterministic.
// - frameCount: frames started so far (1 during the first frame).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // The fixed step length (default 0.02 s); values <= 0 are refused with an error line.
    static void SetFixedDeltaTime(float seconds);
    static float time();
    static double timeAsDouble();
    static float fixedTime();
    static double fixedTimeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static float timeScale();
    // Negative values are clamped to 0 (paused: no fixed steps, deltaTime 0).
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    // The cap of one frame's scaled time (default 1/3 s); it also bounds the fixed steps of a frame.
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();

private:
    friend class EngineLoop;
    struct State {
        double time = 0, fixedTime = 0, unscaledTime = 0, realtime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f;
        float timeScale = 1, maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State& S();
};
