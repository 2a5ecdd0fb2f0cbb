#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

// Delivers an event to the components of an object that implement a handler interface:
//     ExecuteEvents::Execute(go, data, &IPointerClickHandler::OnPointerClick);
// Only components that are active and enabled receive it; handlers may destroy objects (they go
// at the end of the frame) or start other events.
struct ExecuteEvents {
    template <class H, class D, class E>
    static bool Execute(GameObject* target, E& data, void (H::*handler)(D&)) {
        if (!target) return false;
        std::vector<H*> handlers;
        for (Component* c : target->components()) {
            auto* b = dynamic_cast<Behaviour*>(c);
            if (!b || !b->isActiveAndEnabled()) continue;
            if (H* h = dynamic_cast<H*>(c)) handlers.push_back(h);
        }
        for (H* h : handlers) (h->*handler)(static_cast<D&>(data));
        return !handlers.empty();
    }

    // True when `go` has an active, enabled component implementing H.
    template <class H>
    static bool CanHandleEvent(const GameObject* go) {
        if (!go) return false;
        for (Component* c : go->components()) {
            auto* b = dynamic_cast<Behaviour*>(c);
            if (b && b->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
        }
        return false;
    }

    // The object itself or its nearest ancestor that handles H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Executes on the first object up from `root` that handles H; returns it (or null).
    template <class H, class D, class E>
    static GameObject* ExecuteHierarchy(GameObject* root, E& data, void (H::*handler)(D&)) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) Execute(target, data, handler);
        return target;
    }
};
