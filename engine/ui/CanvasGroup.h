#pragma once

#include "engine/core/MonoBehaviour.h"

// Fades, locks and hides a subtree from the pointer at once: `alpha` multiplies every graphic
// below, `interactable` false disables the selectables below, `blocksRaycasts` false lets the
// pointer pass through. `ignoreParentGroups` starts over instead of combining with groups above.
class CanvasGroup : public MonoBehaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over this object and its parents (up to a group that ignores its parents).
    static float AlphaAt(const GameObject* go);
    static bool InteractableAt(const GameObject* go);
    static bool BlocksRaycastsAt(const GameObject* go);

    void VisitFields(FieldVisitor& v) override;
};
