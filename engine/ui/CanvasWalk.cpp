#include "engine/ui/CanvasWalk.h"

#include <algorithm>

std::vector<Canvas*> CanvasWalk::SortedUnits() {
    std::vector<Canvas*> units;
    for (Canvas* c : Canvas::all())
        if (c->isActiveAndEnabled() && c->drawsOnItsOwn()) units.push_back(c);
    // Canvas::all() is in enabling order, which a stable sort keeps among equals.
    std::stable_sort(units.begin(), units.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayerID() != b->sortingLayerID()) return a->sortingLayerID() < b->sortingLayerID();
        return a->sortingOrder < b->sortingOrder;
    });
    return units;
}
