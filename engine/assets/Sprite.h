#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

struct SDL_Surface;

// An image or a region of one. Pixels stay in an SDL_Surface (RGBA32), so sprites load and
// answer questions without a renderer; the render layer makes its texture on first draw and
// keeps it in `textureCache` (the regions of one atlas share their surface, so one texture
// per surface serves them all). PNG files load as they are; SVG files are rasterised at their
// own size, and again at the size they are shown at when drawn larger or smaller (SheetPainter).
class Sprite : public Asset {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    // `rect` in pixels from the sheet's top-left corner; `pivot` normalised (0.5, 0.5 = centre);
    // `border` the sliced-image margins in pixels (left, bottom, right, top).
    Sprite(std::shared_ptr<SDL_Surface> sheet, Rect rect, Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {});

    SDL_Surface* surface() const { return sheet_.get(); }
    const std::shared_ptr<SDL_Surface>& sharedSurface() const { return sheet_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    const Vector4& border() const { return border_; }
    float pixelsPerUnit() const { return kPixelsPerUnit; }
    float width() const { return rect_.width; }
    float height() const { return rect_.height; }

    // The whole of a surface (takes ownership). Null for a null surface.
    static std::shared_ptr<Sprite> FromSurface(SDL_Surface* surface);
    // A sheet our code paints: `paint(1)` now, and `paint(scale)` when it is shown at another size.
    static std::shared_ptr<Sprite> FromPainter(std::function<SDL_Surface*(float scale)> paint);

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<Sprite> LoadFile(const std::string& file, std::string& error);

    // Renderer-owned data for this sprite (its texture); empty until first drawn.
    mutable std::shared_ptr<void> textureCache;

private:
    std::shared_ptr<SDL_Surface> sheet_;
    Rect rect_;
    Vector2 pivot_;
    Vector4 border_;
};
