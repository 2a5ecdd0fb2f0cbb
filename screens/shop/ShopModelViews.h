#pragma once
// The 3D models on shop offers: a whole cue (turning about its long axis) and a fragment card.
#include <string>

#include "engine/core/MonoBehaviour.h"

class ShopPoolCardModelView : public MonoBehaviour {
public:
    Ref<GameObject> curModel;

    // Shows the item's model in place of the current one (at once, despite the name).
    void SetPoolCueAsync(const std::string& id);
};

class ShopPoolCueModelView : public ShopPoolCardModelView {
public:
    float rotSpeed = 60.0f;  // degrees per second

    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;
};
