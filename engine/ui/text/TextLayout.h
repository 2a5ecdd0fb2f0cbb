#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/FontFace.h"

typedef struct _TTF_Font TTF_Font;

struct TextStyle {
    FontFace face;       // the text's own face; characters it lacks fall back per script
    int pixelSize = 24;  // em size in output pixels
    bool bold = false;
    bool italic = false;
    float maxWidth = 0.0f;  // wrap at this width in pixels; 0 or less: one line per paragraph
    float lineSpacing = 1.0f;
};

// One stretch of a line drawn with one font in one direction; shaped as a whole by HarfBuzz
// (joining, marks, ligatures), so it is also the unit the renderer caches.
struct ShapedRun {
    FontFace face;
    bool syntheticBold = false;  // no bold file in the family: SDL_ttf emboldens
    bool italic = false;
    bool rtl = false;
    int level = 0;                // bidirectional embedding level (odd: right to left)
    const char* script = "Latn";  // ISO 15924 tag handed to the shaper
    int pixelSize = 24;
    std::string text;  // UTF-8 in logical order
    float x = 0.0f;    // left edge in the line, pixels
    float width = 0.0f;
    int ascent = 0;  // of its own font: runs share the line's baseline
};

struct ShapedLine {
    std::vector<ShapedRun> runs;  // in visual order, left to right
    float width = 0.0f;
};

struct TextLayout {
    std::vector<ShapedLine> lines;
    float width = 0.0f;       // widest line
    float lineHeight = 0.0f;  // baseline to baseline
    float height = 0.0f;      // lineHeight per line
    int ascent = 0;           // of the text's own face: the first baseline's distance from the top
    bool rtl = false;         // the first paragraph reads right to left (aligns to the right by default)
    bool cutWord = false;     // a word wider than the wrap width was cut between two of its letters
};

// Lays text out: paragraphs at '\n', per-character font choice (own face first, then the script's
// fallback), a simplified bidirectional ordering (strong Arabic and Latin, numbers kept left to
// right, neutrals taking the direction around them) and greedy wrapping at spaces, between CJK
// characters and between Thai syllables.
TextLayout LayoutText(std::string_view utf8, const TextStyle& style);

// Sets style, direction and script on a font before a run is measured or drawn with it.
void PrepareFont(TTF_Font* font, const ShapedRun& run);
