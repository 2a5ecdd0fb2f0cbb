/*
 * Answers presses by tweening the button's scale, and kills the running tween before each new one
 * so that two never pull at the same scale.
 */
#include "screens/kit/KitButtonPress.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioManager.h"

REGISTER_COMPONENT(KitButtonPress);

namespace {

bool Interactable(const GameObject* go) {
    // An object without a Selectable counts as interactable.
    const auto* s = go->GetComponent<Selectable>();
    return !s || s->IsInteractable();
}

}  // namespace

void KitButtonPress::OnPointerDown(PointerEventData&) {
    if (!Interactable(gameObject())) return;
    TweenManager::Kill(transform());
    TweenScale(transform(), Vector3(pressedScale, pressedScale, 1), 0.06f)->SetEase(Ease::OutQuad)->SetUpdate(true);
}

// Does not ask Interactable: a button disabled during the press still has to grow back.
void KitButtonPress::OnPointerUp(PointerEventData&) {
    TweenManager::Kill(transform());
    TweenScale(transform(), Vector3(1, 1, 1), 0.12f)->SetEase(Ease::OutBack)->SetUpdate(true);
}

void KitButtonPress::OnPointerClick(PointerEventData&) {
    if (clickSound && Interactable(gameObject())) AudioManager::Instance()->PlaySound("button_click");
}

void KitButtonPress::OnDisable() {
    // A button hidden mid-press comes back at its full size.
    TweenManager::Kill(transform());
    // Release and hiding both take 1 as the resting scale, so a different authored scale would not
    // survive them.
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

void KitButtonPress::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("pressedScale", pressedScale);
    v.Field("clickSound", clickSound);
}
