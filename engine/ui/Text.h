#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

class Font;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A string drawn in the rectangle, shaped per script (see TextLayout). The layout is redone only
// when the string, font, size, style or width change; each run's texture is cached, so a screen of
// unchanged text costs one textured quad per run and frame.
//
// A right-to-left paragraph set to a left alignment starts at the right edge instead (texts are
// shared by every language, and Arabic reads from the right). The font material decides the effect: a
// material whose name contains "Outline" draws an outline ("_OutlineColor", "_OutlineWidth" in canvas units),
// one containing "Drop Shadow" a shadow ("_UnderlayColor", "_UnderlayOffsetX", "_UnderlayOffsetY").
class Text : public Graphic {
public:
    std::shared_ptr<Font> font;  // none: the engine's Latin face with per-script fallback
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    // Best fit: drawn at the largest size from resizeTextMinSize to resizeTextMaxSize at which the
    // string fits the rectangle (wrapped when the text wraps); fontSize is then not used.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    // In canvas units, for the string on one line (width) and wrapped in the rectangle (height).
    float preferredWidth() const;
    float preferredHeight() const;
    Vector2 preferredSize() const override { return {preferredWidth(), preferredHeight()}; }

    void Draw(const UIDrawContext& ctx) override;
    void VisitFields(FieldVisitor& v) override;

    // The layout for the current settings at `pixelsPerUnit`, cached.
    const TextLayout& Layout(float pixelsPerUnit, bool wrap) const;
    // The size the string is drawn at: fontSize, or the best-fit size.
    int drawnFontSize() const;
    // Whether a layout at `pixelsPerUnit` stays inside the rectangle: no line wider than it, and
    // no more lines than its height holds (one line always shows), and no word cut in two.
    bool FitsRect(const TextLayout& layout, float pixelsPerUnit) const;

private:
    TextStyle StyleAt(float pixelsPerUnit, bool wrap, int size) const;
    int BestFitSize(float pixelsPerUnit, bool wrap) const;
    void DrawPass(const UIDrawContext& ctx, const TextLayout& layout, float ppu, int outline, Vector2 offset,
                  Color color) const;

    std::string text_;
    struct Cache {
        std::string text;
        TextStyle style;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache wrapped_, unwrapped_;
    struct FitCache {
        std::string text;
        TextStyle style;  // at the largest size
        Vector2 rect;
        int minSize = 0, size = 0;
        bool valid = false;
    };
    mutable FitCache fit_;
};
