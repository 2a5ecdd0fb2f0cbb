/*
 * Guides the player to one control by dimming the screen around it and closing a frame onto it.
 * OnOpen reads the target and the finger-only flag and passes them to SetFoucs, which places the
 * mask, frame, backdrop and finger; the backdrop draws itself with a rectangular opening. A click
 * on the target closes the panel and forwards a message to the control. The table camera is off
 * between OnOpen and OnClose.
 */
#include "screens/guide/GuideFoucsPanel.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(GuideFoucsBack);
REGISTER_COMPONENT(GuideFoucsPanel);
REGISTER_PANEL(GuideFoucsPanel);

// --- GuideFoucsBack ---

void GuideFoucsBack::Draw(const UIDrawContext& ctx) {
    RectTransform* own = rectTransform();
    if (!own) return;
    const Color c = Tinted(ctx);
    // A fully transparent backdrop draws nothing, as at the start of the fade in SetFoucs.
    if (c.a <= 0.0f) return;
    const Rect r = own->rect();
    // Without a visible hole the whole rectangle is filled.
    if (!hole || !hole->gameObject()->activeInHierarchy()) {
        DrawLocalRect(ctx, nullptr, r, Rect(0, 0, 1, 1), c);
        return;
    }
    // The hole in this rectangle's space, clamped to it; the four slabs round it.
    Vector3 corners[4];
    hole->GetWorldCorners(corners);
    // Two opposite corners are enough for an upright rectangle; the min and max below put them in
    // order if a negative scale swaps them.
    const Vector3 lo = own->InverseTransformPoint(corners[0]);
    const Vector3 hi = own->InverseTransformPoint(corners[2]);
    // With a rectangle from -500 to 500 and a hole from 450 to 600, x0 is 450 and x1 is 500, so
    // the right slab has no width. A hole wholly beyond the edge gives 500 for both, and the left
    // slab closes the gap.
    const float x0 = std::clamp(std::min(lo.x, hi.x), r.xMin(), r.xMax());
    const float x1 = std::clamp(std::max(lo.x, hi.x), r.xMin(), r.xMax());
    const float y0 = std::clamp(std::min(lo.y, hi.y), r.yMin(), r.yMax());
    const float y1 = std::clamp(std::max(lo.y, hi.y), r.yMin(), r.yMax());
    const Rect uv(0, 0, 1, 1);
    // The upper and lower slabs take the full width and the side ones only the height of the hole,
    // so none overlap; with a translucent colour an overlap would show darker.
    DrawLocalRect(ctx, nullptr, Rect::MinMaxRect(r.xMin(), y1, r.xMax(), r.yMax()), uv, c);  // above
    DrawLocalRect(ctx, nullptr, Rect::MinMaxRect(r.xMin(), r.yMin(), r.xMax(), y0), uv, c);  // below
    DrawLocalRect(ctx, nullptr, Rect::MinMaxRect(r.xMin(), y0, x0, y1), uv, c);              // left
    DrawLocalRect(ctx, nullptr, Rect::MinMaxRect(x1, y0, r.xMax(), y1), uv, c);              // right
}

void GuideFoucsBack::VisitFields(FieldVisitor& v) {
    Image::VisitFields(v);
    v.Field("hole", hole);
}

// --- GuideFoucsPanel ---

void GuideFoucsPanel::OnOpen() {
    UIPanel::OnOpen();
    GameObject* target = Arg<GameObject*>(0);
    foucsTarget = target ? target->GetComponent<RectTransform>() : nullptr;
    // Has to be set before SetFoucs, which chooses between the two presentations by it.
    onlyFinger = Arg<bool>(1);
    SetFoucs(foucsTarget.get());
    Billiard::SceneObjectManager::Instance()->HidePoolCamera();
}

void GuideFoucsPanel::OnClose() {
    UIPanel::OnClose();
    // Pairs with the hiding in OnOpen; without it the table would stay undrawn after the guide.
    Billiard::SceneObjectManager::Instance()->ShowPoolCamera();
}

Vector2 GuideFoucsPanel::TargetCentre(RectTransform* target) {
    if (!target) return Vector2::zero;
    GameObject* screen = UIManager::GetRootNode(target->gameObject());
    const Transform* space = screen ? screen->transform() : target->parent();
    // Positions are taken relative to the screen's root node, or to the target's parent when there
    // is none, and stay in world space if neither exists.
    Vector3 p = space ? space->InverseTransformPoint(target->position()) : target->position();
    const Rect r = target->rect();
    const Vector2 pivot = target->pivot();
    // A control pinned by an edge or a corner has its position there, not at its middle.
    if (pivot.x == 0.0f) p.x += r.width * 0.5f;
    // A control 200 wide, pinned by its right edge at x = 300, has its centre at 200; a pivot of
    // 0.5 needs no shift.
    if (pivot.x == 1.0f) p.x -= r.width * 0.5f;
    if (pivot.y == 0.0f) p.y += r.height * 0.5f;
    if (pivot.y == 1.0f) p.y -= r.height * 0.5f;
    return {p.x, p.y};
}

void GuideFoucsPanel::SetFoucs(RectTransform* target) {
    // Hidden first so that a finger from an earlier target does not linger while the frame closes
    // in.
    if (finger) finger->SetActive(false);
    if (!target) {
        if (foucsRect) foucsRect->gameObject()->SetActive(false);
        if (maskRect) maskRect->gameObject()->SetActive(false);
        return;
    }
    const Vector2 p = TargetCentre(target);
    const Vector2 size = target->rect().size();
    if (maskRect) {
        maskRect->gameObject()->SetActive(true);
        maskRect->SetAnchoredPosition(p);
        maskRect->SetSizeDelta(size);
    }
    // Holds the panel by reference and the point by value, since it may run when the tween ends,
    // after this call has returned and perhaps after the panel has gone.
    auto showFinger = [self = Ref<GuideFoucsPanel>(this), p] {
        if (!self || !self->finger) return;
        self->finger->SetActive(true);
        if (auto* rt = self->finger->GetComponent<RectTransform>()) rt->SetAnchoredPosition(p);
    };
    // The mask set up above stays active in this mode, and its clicks count as clicks on the
    // target.
    if (onlyFinger) {
        showFinger();
        if (foucsRect) foucsRect->gameObject()->SetActive(false);
        if (back) back->gameObject()->SetActive(false);
        return;
    }
    if (foucsRect) {
        // A tween left from an earlier call would keep moving the frame while the new one starts.
        TweenManager::Kill(foucsRect.get());
        foucsRect->gameObject()->SetActive(true);
        foucsRect->SetAnchoredPosition(Vector2::zero);
        // The frame starts larger than the canvas and centred, so it appears to close in from
        // outside the screen.
        foucsRect->SetSizeDelta(GlobalValue::CavansSize + kFrameBeyondCanvas);
    }
    if (back) {
        TweenManager::Kill(back.get());
        back->gameObject()->SetActive(true);
        // Reset to transparent so that the fade starts from nothing each time.
        back->color = Color(0, 0, 0, 0);
        TweenFade(back.get(), kBackAlpha, kCloseInSeconds);
    }
    // With no frame to animate, nothing would ever call the completion handler, so the finger is
    // shown at once.
    if (!foucsRect) {
        showFinger();
        return;
    }
    TweenAnchorPos(foucsRect.get(), p, kCloseInSeconds)->SetEase(Ease::InOutCubic);
    // Both tweens last equally long, and only this one carries the handler, so the finger appears
    // once, when the frame has settled.
    TweenSizeDelta(foucsRect.get(), size + kFrameMargin, kCloseInSeconds)->SetEase(Ease::InOutCubic)->OnComplete(showFinger);
}

void GuideFoucsPanel::OnTargetClick() {
    ClosePanel();
    // The panel closes even if the target has gone; only the message and the sound are skipped.
    if (!foucsTarget) return;
    foucsTarget->gameObject()->SendMessage("OnGuideClick");
    if (!clickSound.empty()) AudioManager::Instance()->PlaySound(clickSound, false, 1.0f);
}

void GuideFoucsPanel::OnMaskRectClick() {
    // While the frame is in use, a click on the mask does nothing.
    if (onlyFinger) OnTargetClick();
}

bool GuideFoucsPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    // Handlers are looked up by these strings, so renaming a method here also means changing
    // whatever sends the name. Other messages go on to the base panel.
    return CallByName(this, method,
                      {{"OnTargetClick", &GuideFoucsPanel::OnTargetClick},
                       {"OnMaskRectClick", &GuideFoucsPanel::OnMaskRectClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

// The target and the finger-only flag are not listed because they come from the opening arguments.
void GuideFoucsPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("back", back);
    v.Field("foucsRect", foucsRect);
    v.Field("maskRect", maskRect);
    v.Field("finger", finger);
    v.Field("clickSound", clickSound);
}
