#pragma once

struct SDL_Renderer;

// Draws every canvas over what the renderer holds (the world is drawn first), in the walking
// order of CanvasWalk. The canvases are brought up to date first (screen size, layout groups).
class UIRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };
    static Stats Render(SDL_Renderer* renderer);
    static Stats lastFrame();
};
