#pragma once

#include <cstddef>

#include "engine/ui/text/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

// Shaped runs rendered once into white textures, kept per renderer and reused while the same run
// is shown (tint them with colour and alpha modulation). Least recently used entries go when the
// cache is full, so a screen of static text costs a texture copy per run and frame.
class TextRunCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels; an outlined run is 2 * outline larger each way
    };

    // Null when the run is empty or its font is missing.
    static const Entry* Get(SDL_Renderer* renderer, const ShapedRun& run, int outline = 0);

    // The renderer is going away: its textures are dropped.
    static void ForgetRenderer(SDL_Renderer* renderer);
    static void Clear();
    static void SetCapacity(size_t entries);
    static size_t size();
    // Runs rendered since start-up (cache misses), for tests and statistics.
    static size_t renders();
};
