/*
 * Holds the clock that EngineLoop::Frame advances and the rest of the engine reads. One State
 * backs all the accessors, and deltaTime and time switch to their fixed-step counterparts while
 * inFixedStep is set. Totals are kept as double; the float getters narrow them on return.
 */
#include "engine/time/Time.h"

#include <string>

#include "engine/log/Debug.h"

Time::State& Time::S() {
    static State s;
    return s;
}

float Time::deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Refuses NaN too. A step of 0 would never move fixedTime forward in the loop of
    // EngineLoop::Frame.
    if (!(seconds > 0.0f)) {
        Debug::LogError("Time.fixedDeltaTime must be positive, got " + std::to_string(seconds));
        return;
    }
    S().fixedDeltaTime = seconds;
}
// Float gets coarse in long sessions: from 262144 s, about three days, neighbouring values lie
// 0.03 s apart.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return S().inFixedStep ? S().fixedTime : S().time; }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
double Time::fixedTimeAsDouble() { return S().fixedTime; }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
double Time::realtimeSinceStartupAsDouble() { return S().realtime; }
int Time::frameCount() { return S().frameCount; }
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::maximumDeltaTime() { return S().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    // Zero, negative and NaN values are ignored without a log line, and the previous cap stays.
    if (seconds > 0.0f) S().maximumDeltaTime = seconds;
}
bool Time::inFixedTimeStep() { return S().inFixedStep; }
