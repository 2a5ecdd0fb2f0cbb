/*
 * Answers what alpha, interactability and raycast blocking apply at an object by combining the
 * enabled groups on it and its ancestors. Nothing is cached, so each query walks up the hierarchy
 * again.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

REGISTER_COMPONENT(CanvasGroup);

namespace {

// A disabled group is passed over entirely, so its ignoreParentGroups does not stop the walk. A
// null object visits nothing, leaving the callers' defaults of 1 and true.
template <class F>
void ForGroupsUp(const GameObject* go, F f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            f(*g);
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject* go) {
    float a = 1.0f;
    // Two nested groups at 0.5 give 0.25.
    ForGroupsUp(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
    bool on = true;
    ForGroupsUp(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
    bool on = true;
    ForGroupsUp(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

void CanvasGroup::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}
