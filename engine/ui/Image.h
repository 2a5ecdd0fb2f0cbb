#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

class Sprite;

// A sprite (or, without one, a plain colour) in the rectangle: simple, nine-sliced by the
// sprite's border, tiled (the sprite, or the middle of a bordered one, repeated at its own size),
// or filled up to `fillAmount` (horizontal, vertical or radial).
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
    // 1 right, 2 top, 3 left; Radial90 the corner 0 lower-left, 1 upper-left, 2 upper-right,
    // 3 lower-right; Radial180 the edge 0 bottom, 1 left, 2 top, 3 right.

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1.0f;

    void SetFillAmount(float v);
    // The sprite's size in canvas units (100 pixels per unit, as sprites are authored).
    Vector2 spriteSize() const;

    void Draw(const UIDrawContext& ctx) override;
    Vector2 preferredSize() const override;
    void SetNativeSize() override;
    void VisitFields(FieldVisitor& v) override;

private:
    Rect SpriteUv() const;
    // Canvas units (of this rect transform) per sprite pixel as the image is drawn.
    float LocalPerSpritePixel() const;
    Rect DrawnRect() const;
    // Nine slices by the border; `tiled` repeats the middle ones instead of stretching them.
    void DrawSliced(const UIDrawContext& ctx, SDL_Texture* tex, Color c, bool tiled) const;
    // `part` of the texture repeated over `place` in steps of tileW x tileH, the last cut short.
    void DrawRepeated(const UIDrawContext& ctx, SDL_Texture* tex, const Rect& place, const Rect& part, float tileW,
                      float tileH, Color c) const;
    void DrawFilled(const UIDrawContext& ctx, SDL_Texture* tex, Color c) const;
};

// A texture region shown as it is (the table floor): the sprite's sheet with `uvRect` inside it.
class RawImage : public Graphic {
public:
    std::shared_ptr<Sprite> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Draw(const UIDrawContext& ctx) override;
    void SetNativeSize() override;
    void VisitFields(FieldVisitor& v) override;
};
