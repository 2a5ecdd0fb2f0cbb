/*
 * Lays text out in device pixels and draws it as textured quads in canvas units. Draw() takes the
 * pixels per unit from the transform, gets a cached layout through Layout(), and runs DrawPass()
 * once for the text, preceded by a pass for an outline or shadow if the material's name asks for
 * one. With best fit on, Layout() first has BestFitSize() search for the font size. Layout
 * measures are pixels and rectangles are canvas units, so every value crossing over is divided or
 * multiplied by the same ppu.
 */
#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextRunCache.h"

REGISTER_COMPONENT(Text);

namespace {

// Text is laid out and rasterised at the device pixels it is shown at: the canvas's scale times
// the display's (1 without a display).
float PixelsPerUnit(const Graphic& g) {
    const Vector3 s = g.transform()->lossyScale();
    // The absolute value lets a mirrored transform work, and the floor of 0.01 keeps the divisions
    // by this result finite.
    return std::max(0.01f, std::abs(s.y) * Display::CurrentDeviceScale());
}

// The anchors are numbered row by row: LowerCenter is 7, so 7 % 3 = 1 (centre) and 7 / 3 = 2
// (lower).
int Horizontal(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Vertical(TextAnchor a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower

}  // namespace

TextStyle Text::StyleAt(float ppu, bool wrap, int size) const {
    TextStyle s;
    s.face = font ? FontFace{font->filePath(), font->faceIndex()} : FontFallbacks::Latin();
    // Size 14 at 1.5 pixels per unit gives 21 pixels.
    s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
    s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    s.lineSpacing = lineSpacing;
    const RectTransform* rt = rectTransform();
    // A width of 0 means no wrapping, so a real width is kept at 1 or more.
    s.maxWidth = wrap && rt ? std::max(1.0f, rt->rect().width * ppu) : 0.0f;
    return s;
}

namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    // Width changes under half a pixel do not cause a new layout.
    return a.face == b.face && a.pixelSize == b.pixelSize && a.bold == b.bold && a.italic == b.italic &&
           a.lineSpacing == b.lineSpacing && std::abs(a.maxWidth - b.maxWidth) < 0.5f;
}

}  // namespace

const TextLayout& Text::Layout(float ppu, bool wrap) const {
    const int size = resizeTextForBestFit ? BestFitSize(ppu, wrap) : fontSize;
    const TextStyle style = StyleAt(ppu, wrap, size);
    // Wrapped and unwrapped layouts have a cache each, so asking for preferredWidth() does not
    // throw away the layout Draw() uses. The returned reference points into the cache and its
    // content changes with the next relayout of the same kind.
    Cache& c = wrap ? wrapped_ : unwrapped_;
    if (!(c.valid && c.text == text_ && SameStyle(c.style, style))) {
        c.text = text_;
        c.style = style;
        c.layout = LayoutText(text_, style);
        c.valid = true;
    }
    return c.layout;
}

bool Text::FitsRect(const TextLayout& layout, float ppu) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return true;
    // A word broken in the middle to stay inside the box reads wrong: it does not fit.
    if (layout.cutWord) return false;
    const Rect r = rt->rect();
    if (layout.width / ppu > r.width + 0.5f) return false;
    const float lineH = layout.lineHeight / ppu;
    // A height of 50 with lines of 20 has room for 2. The small addition keeps a quotient that
    // rounding left just under a whole number from losing a line. DrawPass() counts the same way.
    const size_t room = lineH > 0.0f ? std::max<size_t>(1, static_cast<size_t>(std::floor(r.height / lineH + 1e-3f))) : 1;
    return layout.lines.size() <= room;
}

int Text::BestFitSize(float ppu, bool wrap) const {
    // A minimum above the maximum is lowered to it: 50 and 40 give lo = hi = 40.
    const int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    const int hi = std::max(lo, resizeTextMaxSize);
    const RectTransform* rt = rectTransform();
    const Vector2 box = rt ? rt->rect().size() : Vector2::zero;
    const TextStyle top = StyleAt(ppu, wrap, hi);
    if (fit_.valid && fit_.text == text_ && SameStyle(fit_.style, top) && fit_.rect == box && fit_.minSize == lo)
        return fit_.size;
    // The largest size that fits, by bisection (a larger size never fits better).
    int good = lo, bad = hi + 1;
    // Tries the maximum first, then halves the range: with 10 to 40, mid is (10 + 41) / 2 = 25. If
    // nothing fits, the minimum is returned untested. LayoutText() is called directly because
    // Layout() would call back into this method.
    if (FitsRect(LayoutText(text_, top), ppu)) good = hi;
    else
        while (bad - good > 1) {
            const int mid = (good + bad) / 2;
            (FitsRect(LayoutText(text_, StyleAt(ppu, wrap, mid)), ppu) ? good : bad) = mid;
        }
    fit_ = {text_, top, box, lo, good, true};
    return good;
}

int Text::drawnFontSize() const {
    return resizeTextForBestFit ? BestFitSize(PixelsPerUnit(*this), horizontalOverflow == HorizontalWrapMode::Wrap)
                                : fontSize;
}

float Text::preferredWidth() const {
    const float ppu = PixelsPerUnit(*this);
    return Layout(ppu, false).width / ppu;
}

float Text::preferredHeight() const {
    const float ppu = PixelsPerUnit(*this);
    return Layout(ppu, horizontalOverflow == HorizontalWrapMode::Wrap).height / ppu;
}

void Text::Draw(const UIDrawContext& ctx) {
    if (text_.empty() || !rectTransform() || !ctx.batcher || !ctx.batcher->renderer()) return;
    // Skipping is possible only when both overflow settings confine the text to its rectangle;
    // overflowing text may show where the rectangle does not.
    if (!Visible(ctx) && verticalOverflow == VerticalWrapMode::Truncate &&
        horizontalOverflow == HorizontalWrapMode::Wrap)
        return;
    const Color c = Tinted(ctx);
    if (c.a <= 0.0f) return;
    const float ppu = PixelsPerUnit(*this);
    const TextLayout& layout = Layout(ppu, horizontalOverflow == HorizontalWrapMode::Wrap);
    const std::string materialName = material ? material->name() : std::string();
    if (material && materialName.find("Outline") != std::string::npos) {
        Color oc =
            material->HasProperty("_OutlineColor") ? material->GetColor("_OutlineColor") : Color::black;
        // The effect fades along with the text's own alpha and the inherited one.
        oc.a *= ctx.alpha * color.a;
        const float w = material->HasProperty("_OutlineWidth") ? material->GetFloat("_OutlineWidth") : 1.5f;
        // A width of 1.5 at 2 pixels per unit gives 3 pixels; thin outlines keep at least 1.
        const int px = std::max(1, static_cast<int>(std::lround(w * ppu)));
        DrawPass(ctx, layout, ppu, px, Vector2::zero, oc);
    } else if (material && materialName.find("Drop Shadow") != std::string::npos) {
        Color sc = material->HasProperty("_UnderlayColor") ? material->GetColor("_UnderlayColor")
                                                           : Color{0.0f, 0.0f, 0.0f, 0.5f};
        sc.a *= ctx.alpha * color.a;
        const Vector2 off{
            material->HasProperty("_UnderlayOffsetX") ? material->GetFloat("_UnderlayOffsetX") : 1.5f,
            material->HasProperty("_UnderlayOffsetY") ? material->GetFloat("_UnderlayOffsetY") : -1.5f};
        DrawPass(ctx, layout, ppu, 0, off, sc);
    }
    // Drawn last, so that the text covers its outline or shadow.
    DrawPass(ctx, layout, ppu, 0, Vector2::zero, c);
}

void Text::DrawPass(const UIDrawContext& ctx, const TextLayout& layout, float ppu, int outline,
                    Vector2 offset, Color color) const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt->rect();
    const Matrix4x4 m = rt->localToWorldMatrix();
    const float lineH = layout.lineHeight / ppu;
    size_t lineCount = layout.lines.size();
    if (verticalOverflow == VerticalWrapMode::Truncate && lineH > 0.0f)
        lineCount = std::min(lineCount,
                             std::max<size_t>(1, static_cast<size_t>(std::floor(r.height / lineH + 1e-3f))));
    const float blockH = lineH * static_cast<float>(lineCount);
    const int v = Vertical(alignment);
    // Y points up, so lines are placed downwards from top. For a rectangle from -50 to 50 and a
    // block 40 high, top is 50, 20 or -10.
    const float top = v == 0 ? r.yMax() : (v == 1 ? r.center().y + blockH * 0.5f : r.yMin() + blockH);
    int h = Horizontal(alignment);
    if (layout.rtl && h == 0) h = 2;
    SDL_Renderer* renderer = ctx.batcher->renderer();
    for (size_t i = 0; i < lineCount; ++i) {
        const ShapedLine& line = layout.lines[i];
        const float lineW = line.width / ppu;
        const float left = h == 0 ? r.xMin() : (h == 1 ? r.center().x - lineW * 0.5f : r.xMax() - lineW);
        const float baseline = top - layout.ascent / ppu - lineH * static_cast<float>(i);
        for (const ShapedRun& run : line.runs) {
            const TextRunCache::Entry* e = TextRunCache::Get(renderer, run, outline);
            if (!e) continue;
            // The outline widens the texture on each side, so the quad starts that much further
            // left and higher to keep the glyphs aligned with the plain pass.
            const float x0 = left + (run.x - static_cast<float>(outline)) / ppu + offset.x;
            const float y1 =
                baseline + (static_cast<float>(run.ascent) + static_cast<float>(outline)) / ppu + offset.y;
            const float x1 = x0 + static_cast<float>(e->width) / ppu;
            const float y0 = y1 - static_cast<float>(e->height) / ppu;
            // Corners run bottom left, top left, top right, bottom right, and uv must follow the
            // same order; the batcher's upright-rectangle test relies on it.
            const Vector3 corners[4] = {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x0, y1, 0}),
                                        m.MultiplyPoint3x4({x1, y1, 0}), m.MultiplyPoint3x4({x1, y0, 0})};
            const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            ctx.batcher->AddQuad(e->texture, corners, uv, color);
        }
    }
}

void Text::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("text", text_);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("fontStyle", fontStyle);
    v.Field("alignment", alignment);
    v.Field("horizontalOverflow", horizontalOverflow);
    v.Field("verticalOverflow", verticalOverflow);
    v.Field("lineSpacing", lineSpacing);
    v.Field("resizeTextForBestFit", resizeTextForBestFit);
    v.Field("resizeTextMinSize", resizeTextMinSize);
    v.Field("resizeTextMaxSize", resizeTextMaxSize);
}
