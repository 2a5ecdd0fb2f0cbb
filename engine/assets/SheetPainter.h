#pragma once
#include <functional>
#include <memory>

struct SDL_Surface;

// Sheets that can be made afresh at another size: an SVG file rasterised again, a texture our own
// code paints. The renderer asks for a sheet at the scale it is shown at, so that what it shows is
// never a stretched small picture. A painter is kept for as long as its sheet lives and serves
// every sprite cut from the sheet.
namespace SheetPainter {

// A new RGBA32 surface of the sheet's picture at `scale` times its own size (rounded), or null.
using Paint = std::function<SDL_Surface*(float scale)>;

void Set(const std::shared_ptr<SDL_Surface>& sheet, Paint paint);
// The painter of a sheet, or null when it has none.
const Paint* Find(const SDL_Surface* sheet);

}  // namespace SheetPainter
