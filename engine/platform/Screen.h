#pragma once

struct SDL_Window;

// Size of the game's drawing surface in pixels. The program attaches its window once it
// has one; without a window (tests, tools) the screen reads as the 1280 x 720 design size.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();

    // Null detaches (call before destroying the window).
    static void SetWindow(SDL_Window* window);
    static SDL_Window* window();
};
