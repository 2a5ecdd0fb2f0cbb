#pragma once
#include <SDL.h>

#include <functional>

class Camera;
class Display;

// Draws a frame: every enabled camera in depth order, interleaved with screen passes (the UI
// canvas) registered at a depth of their own. At equal depth cameras draw first.
class RenderPipeline {
public:
    using ScreenPass = std::function<void(SDL_Renderer*)>;

    // Returns an id for RemoveScreenPass.
    static int AddScreenPass(float depth, ScreenPass pass);
    static void RemoveScreenPass(int id);

    // Clears the output, draws cameras and passes, writes a requested screenshot, shows the frame.
    static void RenderFrame(Display& display);
    // Runs RenderFrame on the current display in the render phase of every engine frame (nothing
    // while no display is open). Once is enough.
    static void AttachToEngineLoop();
    // Cameras and passes only, into whatever the renderer targets (tests, benchmarks).
    static void DrawCameras(SDL_Renderer* renderer);
    static void DrawCamera(SDL_Renderer* renderer, Camera& camera);

    struct Stats {
        int cameras = 0;
        int renderers = 0;
        int triangles = 0;
    };
    static Stats lastFrame();
};
