#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include "engine/render/Display.h"

SdlInputSource::SdlInputSource() { SDL_AddEventWatch(&SdlInputSource::OnEvent, this); }

SdlInputSource::~SdlInputSource() { SDL_DelEventWatch(&SdlInputSource::OnEvent, this); }

int SdlInputSource::OnEvent(void* self, SDL_Event* event) {
    auto* me = static_cast<SdlInputSource*>(self);
    switch (event->type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event->button.button == SDL_BUTTON_LEFT) ++me->pendingPresses_;
            me->lastWindowPoint_ = Vector2((float)event->button.x, (float)event->button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event->button.button == SDL_BUTTON_LEFT) ++me->pendingReleases_;
            me->lastWindowPoint_ = Vector2((float)event->button.x, (float)event->button.y);
            break;
        case SDL_MOUSEMOTION:
            me->lastWindowPoint_ = Vector2((float)event->motion.x, (float)event->motion.y);
            break;
        case SDL_KEYDOWN:
            if (event->key.keysym.sym == SDLK_ESCAPE && !event->key.repeat) me->backPressed_ = true;
            break;
        default:
            break;
    }
    return 0;
}

InputSnapshot SdlInputSource::Poll() {
    // The engine loop has pumped this frame's events already; the watch saw each of them.
    // One transition per frame: a press and its release that came together are shown in turn.
    if (!held_ && pendingPresses_ > 0) {
        held_ = true;
        --pendingPresses_;
    } else if (held_ && pendingReleases_ > 0) {
        held_ = false;
        --pendingReleases_;
    }
    // Releases without a press (the press landed outside the window) are dropped.
    if (!held_ && pendingPresses_ == 0) pendingReleases_ = 0;

    InputSnapshot s;
    const Display* display = Display::current();
    s.pointerPosition = display ? display->WindowToCanvas(lastWindowPoint_) : lastWindowPoint_;
    if (held_) s.contacts.push_back({0, s.pointerPosition});
    s.backPressed = backPressed_;
    backPressed_ = false;
    return s;
}
