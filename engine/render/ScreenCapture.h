#pragma once
#include <SDL.h>

#include <functional>
#include <string>

// Screenshots of the drawn frame as PNG files.
class ScreenCapture {
public:
    // Asks for the frame being drawn to be written to `path` when it is complete (just before it
    // is shown); `done` then hears whether the file was written. A second request in the same
    // frame replaces the first.
    static void CaptureScreenshot(const std::string& path, std::function<void(bool written)> done = {});
    // Writes what the renderer has drawn so far, letterbox bars excluded; false (and a log line)
    // on failure. For tests and tools that drive a renderer themselves.
    static bool SaveRendererToPng(SDL_Renderer* renderer, const std::string& path);
    // Reads what the renderer has drawn (the canvas area, at device pixels) into a new ARGB
    // surface; null on failure.
    static SDL_Surface* ReadRenderer(SDL_Renderer* renderer);

    // Called by the display at the end of a frame.
    static void WritePending(SDL_Renderer* renderer);
    // A screenshot is waiting for the frame: the frame must be drawn, even if nothing changed.
    static bool HasPending();
};
