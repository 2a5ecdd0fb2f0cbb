/*
 * Shows a cue's model and lets the player spin it by dragging. UpdateView picks the row for the
 * cue's current level, and ShowPrefab replaces the old model with one loaded asynchronously;
 * showPath names the model wanted now, so a load that ends late can be recognised and dropped. The
 * pointer handlers and Update share RotationOffset and DragSpeedY: a drag sets them, and Spin
 * applies the angle and slows the speed.
 */
#include "screens/poolcue/PoolCueModelView.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "flow/cues/PoolCueManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/extensions/EngineExten.h"
#include "screens/kit/ItemModels.h"

REGISTER_COMPONENT(PoolCueModelView);

void PoolCueModelView::UpdateView(std::string id) {
    PoolCueManager* cues = PoolCueManager::Instance();
    const PoolCueLevelConfigsData* row = cues->GetPoolCueLevelData(id, cues->GetPoolCueLevel(id));
    if (!row) return;
    ShowPrefab(item_models::ModelPath(row->prefab), static_cast<float>(row->uiscale), row->uioffset, nullptr);
}

void PoolCueModelView::ShowPrefab(const std::string& path, float modelScale, const std::vector<float>& offset,
                                  const std::function<void(GameObject*)>& objHandleCall) {
    // The path alone decides: a repeated call with the same path returns before its scale, offset
    // or callback is used.
    if (path == showPath) return;
    scale = modelScale;
    // Turns the layer number into a mask bit, so 3 gives 8. The remainder keeps the shift below
    // 32: 35 gives the same bit as 3.
    if (renderLight) renderLight->renderingLayerMask = 1 << (renderLayer % 32);
    if (showObject) {
        // The instance is destroyed before the asset it came from is released; showReference still
        // holds that asset's path.
        Object::DestroyImmediate(showObject.get());
        AssetManager::Instance()->StartUnloadObject(showReference);
        showObject = {};
        showReference.clear();
    }
    showPath = path;
    // The callback holds a Ref and copies of its arguments, since the load may finish after this
    // call has returned or the view has been destroyed.
    const Ref<PoolCueModelView> self(this);
    AssetManager::Instance()->StartLoadObject(path, [self, path, offset, objHandleCall](GameObject* model) {
        PoolCueModelView* view = self.get();
        // If A is asked for and then B, A arrives to find showPath naming B, so its instance is
        // destroyed and its asset released. The same happens when the view is gone, disabled or
        // hidden.
        if (!view || !view->enabled() || !view->gameObject()->activeInHierarchy() || view->showPath != path) {
            Object::DestroyImmediate(model);
            AssetManager::Instance()->StartUnloadObject(path);
            return;
        }
        if (Animator* animator = model->GetComponent<Animator>()) animator->SetEnabled(false);
        Transform* t = model->transform();
        t->SetParent(view->selfRootNode ? view->selfRootNode.get() : view->transform(), false);
        EngineExten::SetLayer(model, view->renderLayer, true);
        item_models::HideTableParts(model);
        // Missing offset entries count as 0, so a list holding only 5 gives (5, 0, 0).
        const Vector3 at(offset.size() > 0 ? offset[0] : 0.0f, offset.size() > 1 ? offset[1] : 0.0f,
                         offset.size() > 2 ? offset[2] : 0.0f);
        // The offset is turned by the model's own rotation, so it runs along the model's axes.
        t->SetLocalPosition(t->localRotation() * at);
        t->SetLocalScale(Vector3(view->scale, view->scale, view->scale));
        view->RotationOffset = Vector3(0, 0, 0);
        view->showReference = path;
        view->showObject = Ref<GameObject>(model);
        if (objHandleCall) objHandleCall(model);
    }, nullptr);
}

void PoolCueModelView::OnPointerDown(PointerEventData&) {
    isDragging = true;
    // A press stops any spin left from the last drag.
    DragSpeedY = 0;
}

void PoolCueModelView::OnPointerUp(PointerEventData&) { isDragging = false; }

void PoolCueModelView::OnDrag(PointerEventData& e) {
    if (!allowDragRotation) return;
    const float dx = e.delta.x;
    RotationOffset.y -= sensitiveY * dx;
    // A frame with no measured time gives no speed (it would divide by zero).
    const float frame = Time::unscaledDeltaTime();
    // The old speed, weighted by inertia, is blended with this frame's. With sensitiveY 0.5, a dx
    // of 10 and a frame of 0.02, the new part is -250, and the sum is held within maxRotateSpeedY
    // either way.
    if (frame > 0)
        DragSpeedY = std::clamp(DragSpeedY * inertia - sensitiveY * dx / frame, -maxRotateSpeedY, maxRotateSpeedY);
}

void PoolCueModelView::Spin(float unscaledDt, float dt) {
    // A long frame counts as kMaxStep at most, so the model does not leap after a stall.
    const float step = std::min(kMaxStep, unscaledDt);
    if (!isDragging) {
        RotationOffset.y += DragSpeedY * step;
        if (DragSpeedY != 0) {
            // Slows to a stop: the speed comes to rest at 0 instead of swinging across it.
            const float slowed = std::abs(DragSpeedY) - step * rotationDrag;
            // With rotationDrag 100 and a step of 0.02, a speed of -10 becomes -8, while a speed
            // of 1 would pass zero and becomes 0.
            DragSpeedY = slowed > 0 ? std::copysign(slowed, DragSpeedY) : 0.0f;
        }
    }
    // displayRoot gets the whole accumulated angle each time, whereas selfRootNode below is turned
    // by a small increment. That turn uses the scaled time, so it follows the time scale while the
    // drag spin does not.
    if (displayRoot) displayRoot->SetLocalEulerAngles(RotationOffset);
    selfRotX = selfRotateSpeedY * dt;
    if (selfRootNode && selfRotX != 0) selfRootNode->Rotate(Vector3(-1, 0, 0), selfRotX);
}

void PoolCueModelView::Update() {
    // With dragging switched off, the self-rotation does not run either.
    if (allowDragRotation) Spin(Time::unscaledDeltaTime(), Time::deltaTime());
}

void PoolCueModelView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("displayRoot", displayRoot);
    v.Field("selfRootNode", selfRootNode);
    v.Field("allowDragRotation", allowDragRotation);
    v.Field("rotationDrag", rotationDrag);
    v.Field("sensitiveY", sensitiveY);
    v.Field("inertia", inertia);
    v.Field("selfRotateSpeedY", selfRotateSpeedY);
    v.Field("maxRotateSpeedY", maxRotateSpeedY);
    v.Field("renderLayer", renderLayer);
    v.Field("renderLight", renderLight);
}
