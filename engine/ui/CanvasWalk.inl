#pragma once

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace CanvasWalk {

namespace detail {

template <class F>
void Node(Transform* t, Canvas* unit, State state, F& visit) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    if (t != unit->transform()) {
        for (Canvas* c : go->GetComponents<Canvas>())
            if (c->enabled() && c->overrideSorting) return;  // drawn as a unit of its own
    }
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        state.alpha = (g->ignoreParentGroups ? 1.0f : state.alpha) * g->alpha;
        state.blocksRaycasts = (g->ignoreParentGroups ? true : state.blocksRaycasts) && g->blocksRaycasts;
    }
    Mask* mask = nullptr;
    for (Mask* m : go->GetComponents<Mask>())
        if (m->enabled()) mask = m;
    for (Component* c : go->components()) {
        auto* g = dynamic_cast<Graphic*>(c);
        if (!g || !g->enabled()) continue;
        State s = state;
        s.drawn = !mask || mask->showMaskGraphic;
        visit(g, static_cast<const State&>(s));
    }
    if (mask) {
        const Rect r = mask->ScreenRect();
        if (state.clipped) {
            state.clip = Rect::MinMaxRect(std::max(r.xMin(), state.clip.xMin()), std::max(r.yMin(), state.clip.yMin()),
                                          std::min(r.xMax(), state.clip.xMax()), std::min(r.yMax(), state.clip.yMax()));
            if (state.clip.width < 0.0f) state.clip.width = 0.0f;
            if (state.clip.height < 0.0f) state.clip.height = 0.0f;
        } else {
            state.clip = r;
        }
        state.clipped = true;
    }
    for (size_t i = 0; i < t->children().size(); ++i) Node(t->children()[i], unit, state, visit);
}

}  // namespace detail

template <class F>
void Unit(Canvas* unit, F&& visit) {
    if (!unit || !unit->isActiveAndEnabled()) return;
    // A unit inside another canvas still takes the canvas groups above it.
    State state;
    for (Transform* p = unit->transform()->parent(); p; p = p->parent()) {
        for (CanvasGroup* g : p->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            state.alpha *= g->alpha;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
    }
    detail::Node(unit->transform(), unit, state, visit);
}

}  // namespace CanvasWalk
