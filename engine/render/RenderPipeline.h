#pragma once
#include <SDL.h>

#include <functional>

class Camera;
class Display;
class DrawList;

// Draws a frame: every enabled camera in depth order, interleaved with screen passes registered
// at a depth of their own. At equal depth cameras draw first.
//
// Cameras and recorded passes (the UI) are recorded into a DrawList first; a frame that records
// what the display already shows is not drawn again, so a still scene leaves the processor idle.
// Screen passes of other code draw straight into the renderer in canvas pixels (top-left origin);
// while one is registered every frame is drawn.
class RenderPipeline {
public:
    using ScreenPass = std::function<void(SDL_Renderer*)>;
    // Records into the list; `renderer` is where textures are made.
    using RecordedPass = std::function<void(SDL_Renderer*, DrawList&)>;

    // Return an id for RemoveScreenPass.
    static int AddScreenPass(float depth, ScreenPass pass);
    static int AddRecordedPass(float depth, RecordedPass pass);
    static void RemoveScreenPass(int id);

    // Draws cameras and passes, writes a requested screenshot and shows the frame, unless the
    // display shows this very frame already.
    static void RenderFrame(Display& display);
    // Runs RenderFrame on the current display in the render phase of every engine frame (nothing
    // while no display is open). Once is enough.
    static void AttachToEngineLoop();
    // Cameras and passes only, into whatever the renderer targets (tests, benchmarks), at the
    // renderer's scale.
    static void DrawCameras(SDL_Renderer* renderer);
    static void RecordCamera(SDL_Renderer* renderer, DrawList& out, Camera& camera);

    struct Stats {
        int cameras = 0;
        int renderers = 0;
        int triangles = 0;
        bool drawn = false;  // RenderFrame drew the frame (false: the display showed it already)
    };
    static Stats lastFrame();
};
