/*
 * Loads the shot controls' prefabs by name and places copies on a screen, with the table touch
 * handled apart from the rest because of its place in the sibling order.
 */
#include "balls/controls/ShotControlAssets.h"

#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"

namespace Billiard::ShotControlAssets {

namespace {

const char* const kTableTouch = "TableTouch";
const char* const kControls[] = {"SideAngleSlider", "AimWheel", "ForceBar", "SpinIndicator", "ShootButton"};

}  // namespace

GameObject* PlaceControl(const char* name, Transform* parent) {
    std::shared_ptr<GameObject> prefab = Resources::Load<GameObject>(std::string("UI/ShotControls/") + name);
    if (!prefab) {
        Debug::LogError(std::string("No shot control UI/ShotControls/") + name);
        return nullptr;
    }
    GameObject* control = GameObject::Instantiate(prefab.get(), parent);
    control->SetName(name);
    return control;
}

RectTransform* Place(Transform* screen, Transform* layer) {
    if (!screen || !layer) return nullptr;
    GameObject* touch = PlaceControl(kTableTouch, screen);
    if (touch) touch->transform()->SetAsFirstSibling();
    bool ok = touch != nullptr;
    // PlaceControl stands before ok so that it runs even after a failure: the remaining controls
    // are still placed, and each missing asset gets its own log line.
    for (const char* name : kControls) ok = PlaceControl(name, layer) && ok;
    // ok can only be true when touch is not null, which makes the dereference valid.
    return ok ? touch->GetComponent<RectTransform>() : nullptr;
}

}  // namespace Billiard::ShotControlAssets
