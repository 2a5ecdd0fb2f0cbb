#pragma once
#include "engine/input/InputSource.h"

// The mouse as the single touch, and Escape as the back key. Button and key presses are caught as
// SDL delivers their events, so a click that goes down and up between two frames still shows as
// one frame touching and one frame released. Events reach it whenever SDL queues them (the engine
// loop pumps them at the start of each frame).
class SdlInputSource : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    InputSnapshot Poll() override;

private:
    static int OnEvent(void* self, union SDL_Event* event);

    int pendingPresses_ = 0;   // left-button downs not yet reported
    int pendingReleases_ = 0;  // left-button ups not yet reported
    bool held_ = false;
    bool backPressed_ = false;
    Vector2 lastWindowPoint_;
};
