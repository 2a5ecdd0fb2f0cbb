#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

// Hands a pointer event on to what lies beneath an overlay: everything under the pointer in
// raycast order, after `_root` (the overlay itself and whatever is above it), is offered the
// event through one handler interface until one object handles it.
//     EntityExtensions::ForwardPointerEvent(gameObject(), e).To(&IPointerClickHandler::OnPointerClick);
template <class T>
class ForwardPointerEvent {
public:
    ForwardPointerEvent(GameObject* root, T& data) : _root(root), _data(&data) {}

    // The object that took the event, or null.
    template <class H>
    GameObject* To(void (H::*handler)(T&), const std::function<bool(GameObject*)>& filter = {}) {
        GameObject* root = _root.get();
        if (!root) return nullptr;
        std::vector<RaycastResult> hits;
        EventSystem::RaycastAll(_data->position, hits);
        bool pastRoot = false;
        for (const RaycastResult& hit : hits) {
            if (!pastRoot) {
                pastRoot = hit.gameObject == root;
                continue;
            }
            if (!hit.gameObject || (filter && !filter(hit.gameObject))) continue;
            if (ExecuteEvents::Execute(hit.gameObject, *_data, handler)) return hit.gameObject;
        }
        return nullptr;
    }

private:
    Ref<GameObject> _root;
    T* _data;
};

struct EntityExtensions {
    template <class T>
    static ::ForwardPointerEvent<T> ForwardPointerEvent(GameObject* root, T& data) {
        return ::ForwardPointerEvent<T>(root, data);
    }
};
