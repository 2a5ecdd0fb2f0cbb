#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

// The drawing surface: a window with its renderer, or an offscreen software renderer into memory
// (headless tests and benchmarks). The 1280 x 720 design canvas is letterboxed into the output
// and drawn at the output's own pixel size (high-DPI windows included): each frame the renderer's
// viewport is the canvas's place on the output and its scale the device pixels per canvas pixel,
// so nothing is a stretched picture of a smaller canvas. The engine's drawers record at device
// pixels (DrawList); other code draws in canvas pixels.
//
// A window shows frames with vsync when the screen refreshes at the game's frame rate, and has
// the game's icon (the "AppIcon" sprite resource) when there is one.
class Display {
public:
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 720;

    // An accelerated renderer when the video driver offers one (multisampled where it can be), else
    // SDL's software renderer. Returns null (with a log line) when no window can be made.
    static std::unique_ptr<Display> OpenWindow(const char* title, int width, int height);
    // A software renderer drawing into a surface of the given size.
    static std::unique_ptr<Display> OpenOffscreen(int width = kDesignWidth, int height = kDesignHeight);
    // After SDL's video start: false, with `why`, when SDL fell back to a driver without a
    // screen (offscreen, dummy) that nobody asked for through SDL_VIDEODRIVER. A window opened
    // there would run unseen.
    static bool HasScreen(std::string& why);

    // The display frames are drawn to: the most recently opened one that is still open.
    static Display* current();

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    int canvasWidth() const { return kDesignWidth; }
    int canvasHeight() const { return kDesignHeight; }
    // True when the renderer multisamples its edges itself (an accelerated one with samples).
    bool multisampled() const { return multisampled_; }

    // The canvas placement in the output as it is now (follows window resizes).
    Letterbox letterbox() const;
    // Device pixels per canvas pixel, now.
    float deviceScale() const { return letterbox().scale; }
    // That of the current display; 1 without one (textures and glyphs are then made at canvas size).
    static float CurrentDeviceScale();
    // A point in window coordinates (SDL mouse positions) as a canvas point, bottom-left origin.
    Vector2 WindowToCanvas(Vector2 windowPoint) const;

    // Clears the whole output, bars included, and places the canvas for the cameras of a new frame.
    void BeginFrame();
    // Writes any requested screenshot, then shows the frame; `drawn` is what it was drawn from
    // (kept, so that the same frame is not drawn again), null when that is not known.
    void EndFrame(DrawList* drawn = nullptr);
    // True when the output shows this frame already: the same list at the same place, the window
    // not uncovered or resized since, and no screenshot waiting to be taken.
    bool Shows(const DrawList& frame) const;
    bool vsync() const { return vsync_; }

private:
    Display() = default;
    bool Setup();
    void SetIcon();
    static int OnEvent(void* display, SDL_Event* event);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    Display* previous_ = nullptr;
    bool multisampled_ = false;
    bool vsync_ = false;
    // What the output shows: drawn from this list with this placement, unless damaged since.
    DrawList shown_;
    Letterbox shownBox_;
    bool showsList_ = false;
    bool damaged_ = true;
};
