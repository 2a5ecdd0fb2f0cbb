/*
 * Associates paint callbacks with surfaces in a side list, without owning the surfaces.
 */
#include "engine/assets/SheetPainter.h"

#include <vector>

namespace SheetPainter {

namespace {

struct Entry {
    std::weak_ptr<SDL_Surface> sheet;
    // Lookup key only; a freed surface's address can be reused, so it counts only while the
    // weak_ptr is unexpired.
    const SDL_Surface* address;
    Paint paint;
};

std::vector<Entry>& Entries() {
    // Never destroyed: sheets may be released during static destruction at exit.
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

}  // namespace

void Set(const std::shared_ptr<SDL_Surface>& sheet, Paint paint) {
    if (!sheet) return;
    auto& entries = Entries();
    // Leaves at most one entry per sheet; an empty paint therefore just removes it.
    std::erase_if(entries, [&](const Entry& e) { return e.sheet.expired() || e.address == sheet.get(); });
    if (paint) entries.push_back({sheet, sheet.get(), std::move(paint)});
}

// The result points into the vector, so the next Set may invalidate it.
const Paint* Find(const SDL_Surface* sheet) {
    if (!sheet) return nullptr;
    for (const Entry& e : Entries())
        if (e.address == sheet && !e.sheet.expired()) return &e.paint;
    return nullptr;
}

}  // namespace SheetPainter
