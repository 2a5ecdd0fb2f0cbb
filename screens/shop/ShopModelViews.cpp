/*
 * Swaps the model shown on an offer and, for cues, turns it about its z axis by frame time, so the
 * speed does not depend on the frame rate.
 */
#include "screens/shop/ShopModelViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/time/Time.h"
#include "screens/kit/ItemModels.h"

REGISTER_COMPONENT(ShopPoolCardModelView);
REGISTER_COMPONENT(ShopPoolCueModelView);

void ShopPoolCardModelView::SetPoolCueAsync(const std::string& id) {
    // The old model goes first, so two models do not overlap.
    if (curModel) Object::DestroyImmediate(curModel.get());
    curModel = Ref<GameObject>(item_models::Place(id, transform(), LayerMask::NameToLayer("UI")));
}

void ShopPoolCueModelView::Update() {
    if (curModel) curModel->transform()->Rotate(Vector3(0, 0, 1), rotSpeed * Time::deltaTime());
}

void ShopPoolCueModelView::VisitFields(FieldVisitor& v) {
    ShopPoolCardModelView::VisitFields(v);
    v.Field("rotSpeed", rotSpeed);
}
