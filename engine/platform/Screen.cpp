#include "engine/platform/Screen.h"

#include <SDL.h>

namespace {

SDL_Window*& AttachedWindow() {
    static SDL_Window* window = nullptr;
    return window;
}

// A minimised or not yet shown window can report 0; the design size stands in then.
void PixelSize(int& w, int& h) {
    w = Screen::kDefaultWidth;
    h = Screen::kDefaultHeight;
    if (SDL_Window* window = AttachedWindow()) {
        int pw = 0, ph = 0;
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        if (pw > 0 && ph > 0) {
            w = pw;
            h = ph;
        }
    }
}

}  // namespace

int Screen::width() {
    int w, h;
    PixelSize(w, h);
    return w;
}

int Screen::height() {
    int w, h;
    PixelSize(w, h);
    return h;
}

void Screen::SetWindow(SDL_Window* window) { AttachedWindow() = window; }
SDL_Window* Screen::window() { return AttachedWindow(); }
