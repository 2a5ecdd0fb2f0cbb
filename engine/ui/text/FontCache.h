#pragma once

#include "engine/ui/text/FontFace.h"

typedef struct _TTF_Font TTF_Font;

// Opened fonts by face, pixel size and outline width, kept for the run (opening a CJK face reads
// a large file) and closed at exit. Starts SDL_ttf on first use. A face that cannot be opened logs once and reads as
// null from then on.
class FontCache {
public:
    static TTF_Font* Get(const FontFace& face, int pixelSize, int outline = 0);
    static bool Provides(const FontFace& face, char32_t codepoint);
    static void Clear();
};
