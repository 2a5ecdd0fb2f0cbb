#pragma once

struct SDL_Renderer;
class DrawList;

// Draws every canvas over what the renderer holds (the world is drawn first), in the walking
// order of CanvasWalk. The canvases are brought up to date first (screen size, layout groups).
class UIRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };
    // Straight into the renderer, at its scale.
    static Stats Render(SDL_Renderer* renderer);
    // Into a frame's draw list (the canvas's screen pass); textures are made for `renderer`.
    static Stats Record(SDL_Renderer* renderer, DrawList& out);
    static Stats lastFrame();
};
