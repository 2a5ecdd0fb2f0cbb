/*
 * Lets the player pick where the cue strikes the ball. The indicator shows the current point and
 * opens the picker screen, which pauses the game while it is open. There, presses on the disc
 * place the marker under the pointer, while drags on the background move it by steps; both end in
 * PlaceMarker, which limits the point to the disc, and UpdatePointArea, which works out the area,
 * writes the globals and sends KickPointChange. Guide3Step steers the tutorial through the same
 * code and can freeze the marker.
 */
#include "balls/controls/SpinPicker.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "balls/BallKickArea.h"
#include "balls/controls/Pointer.h"
#include "engine/core/ComponentType.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "flow/game/GameManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "framework/audio/AudioManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/UIPolygon.h"
#include "physics/geometry/ScreenMath.h"

namespace Billiard {

REGISTER_COMPONENT(GameKickPointView);
REGISTER_COMPONENT(KickPointPanel);
REGISTER_PANEL(KickPointPanel);
REGISTER_COMPONENT(KickPointPanelBall);
REGISTER_COMPONENT(KickPointPanelBack);

namespace {

// The area number is read from the start of the object's name: "3" and "3b" give 3. A name that
// doesn't begin with a number leaves 0, the value for no area.
int AreaOf(const GameObject* polygon) {
    const std::string& name = polygon->name();
    int area = 0;
    std::from_chars(name.data(), name.data() + name.size(), area);
    return area;
}

bool GuideStep(Guide3StepEnum step) { return GlobalValue::Guide3Step == step; }

}  // namespace

// --- Indicator.

void GameKickPointView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("radius", radius);
    v.Field("point", point);
}

void GameKickPointView::OnKickPointChange() {
    // BallKickPoint is a fraction of the disc's radius, so each view scales it by its own: (0.5,
    // 0) with a radius of 40 puts the dot 20 to the right.
    if (point) point->SetAnchoredPosition(GlobalValue::BallKickPoint * radius);
}

void GameKickPointView::OnPointerClick(PointerEventData&) {
    if (GlobalValue::CanChangeKickPoint() && GameManager::Instance()->IsState(GameState::AimBall)) {
        UIManager::Instance()->Open<KickPointPanel>();
    }
}

void GameKickPointView::OnGuideClick() {
    if (GuideStep(Guide3StepEnum::ClickKickPointButton)) {
        GuideManager::Instance()->Record(3, 2);
        // The step has to change before the screen opens, because the disc's OnEnable reads it to
        // choose between the tutorial and the normal view.
        GlobalValue::Guide3Step = Guide3StepEnum::MoveToArea;
    }
    UIManager::Instance()->Open<KickPointPanel>();
}

bool GameKickPointView::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    if (method == "OnGuideClick") {
        OnGuideClick();
        return true;
    }
    return EventListener::ReceiveMessage(method, arg);
}

// --- Screen.

void KickPointPanel::OnOpen() {
    UIPanel::OnOpen();
    GameManager::Instance()->Pause();
}

void KickPointPanel::OnClose() {
    UIPanel::OnClose();
    GameManager::Instance()->Run();
}

// --- Disc.

void KickPointPanelBall::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("radius", radius);
    v.Field("point", point);
    v.Field("selectedImgs", selectedImgs);
    v.Field("guideMask", guideMask);
    v.Field("guideAnim", guideAnim);
    v.Field("guideImage", guideImage);
    v.Field("guideArea", guideArea);
    v.Field("guideAreaID", guideAreaID);
    v.Field("clickCloseTip", clickCloseTip);
}

void KickPointPanelBall::OnEnable() {
    // The tutorial may have frozen the marker on an earlier visit, so dragging is allowed again
    // here.
    canDrag = true;
    if (point) point->SetLocalPosition(Vector3(radius * GlobalValue::BallKickPoint.x, radius * GlobalValue::BallKickPoint.y, 0));
    areaPolygons.clear();
    for (UIPolygon* polygon : gameObject()->GetComponentsInChildren<UIPolygon>(true)) {
        // The tutorial's polygon is kept out because UpdatePointArea tests it separately and gives
        // it guideAreaID instead of a number from its name.
        if (polygon != guideArea.get()) areaPolygons.emplace_back(polygon);
    }
    const Canvas* canvas = GetComponentInParent<Canvas>();
    worldCamera = canvas ? dynamic_cast<Camera*>(canvas->worldCamera.get()) : nullptr;
    // Needs the marker and the polygon list set up above. The highlights are refreshed separately,
    // since this call does so only when the area changes, and the guide view comes last because
    // the step may advance here.
    UpdatePointArea();
    UpdateSelectedView();
    UpdateGuideView();
}

void KickPointPanelBall::OnDisable() {
    EventBus::Send(GamePanelEventEnum::KickPointChange);
    if (GuideStep(Guide3StepEnum::CloseKickPointPanel)) {
        GuideManager::Instance()->Record(3, 4);
        UIManager::Instance()->Open("GuideGamePanel", {true});
    }
}

void KickPointPanelBall::OnPointerDown(PointerEventData&) {
    if (!canDrag) return;
    pressed = true;
    UpdatePoint();
    UpdatePointArea();
    UpdateGuideView();
}

void KickPointPanelBall::OnPointerUp(PointerEventData&) {
    if (!canDrag) return;
    pressed = false;
    UpdateGuideView();
}

void KickPointPanelBall::Update() {
    if (pressed && canDrag) UpdatePoint();
}

void KickPointPanelBall::PlaceMarker(Vector2 p) {
    // A point outside is pulled back to the rim in its own direction. With a radius of 100, (120,
    // 160) is 200 long and becomes (60, 80), which is stored as (0.6, 0.8).
    if (p.magnitude() > radius) p = p.normalized() * radius;
    if (point) point->SetLocalPosition(Vector3(p.x, p.y, 0.0f));
    GlobalValue::BallKickPoint = radius > 0.0f ? p / radius : Vector2::zero;
    UpdatePointArea();
}

// The canvas position is used unchanged as the marker's local position, so it fits where the
// disc's centre is the canvas origin.
void KickPointPanelBall::UpdatePoint() { PlaceMarker(ScreenMath::ScreenToCanvasPosition(PointerPosition())); }

void KickPointPanelBall::UpdatePoint(Vector2 delta) {
    const Vector3 p = point ? point->localPosition() : Vector3::zero;
    PlaceMarker(Vector2(p.x, p.y) + delta);
}

void KickPointPanelBall::UpdateSelectedView() {
    for (size_t i = 0; i < selectedImgs.size(); ++i) {
        // Image i belongs to area i + 1, so area 0 shows no highlight.
        if (selectedImgs[i]) selectedImgs[i]->SetActive(kickArea == static_cast<int>(i) + 1);
    }
}

void KickPointPanelBall::UpdateGuideView() {
    const bool guiding = GuideStep(Guide3StepEnum::MoveToArea);
    // The mask and the animation step aside while the finger is down, but the target area stays
    // visible for the whole step.
    if (guideMask) guideMask->SetActive(guiding && !pressed);
    if (guideAnim) guideAnim->SetActive(guiding && !pressed);
    if (guideArea) guideArea->gameObject()->SetActive(guiding);
    if (guideImage) guideImage->SetActive(guiding);
    if (clickCloseTip) clickCloseTip->SetActive(!guiding);
}

void KickPointPanelBall::UpdatePointArea() {
    const Vector2 marker = point ? point->anchoredPosition() : Vector2::zero;
    const Vector2 screen = ScreenMath::CanvasToScreenPosition(marker);
    int area = 0;
    for (const Ref<UIPolygon>& polygon : areaPolygons) {
        // The loop doesn't stop at a hit, so where polygons overlap the last one in the list
        // decides.
        if (polygon && polygon->Raycast(screen)) area = AreaOf(polygon->gameObject());
    }
    if (GuideStep(Guide3StepEnum::MoveToArea) && guideArea && guideArea->Raycast(screen)) {
        // The tutorial's area reached: the marker freezes there.
        area = guideAreaID;
        GlobalValue::Guide3Step = Guide3StepEnum::CloseKickPointPanel;
        // Clearing both flags stops the disc's own dragging; the background's Update checks the
        // new step and stops as well.
        pressed = false;
        canDrag = false;
        if (clickCloseTip) clickCloseTip->SetActive(true);
        GuideManager::Instance()->Record(3, 3);
    }
    GlobalValue::BallKickArea = static_cast<BallKickArea>(area);
    if (area != kickArea) {
        kickArea = area;
        Debug::Log(std::string("KickPointChange:") + (GlobalValue::EnableCurveKick ? "True" : "False"));
        UpdateSelectedView();
    }
    // The clamp comes last, so the stored components stay within [-1, 1] whatever Fixed returns.
    const float x = std::clamp(EngineExten::Fixed(marker.x / radius, 1), -1.0f, 1.0f);
    const float y = std::clamp(EngineExten::Fixed(marker.y / radius, 1), -1.0f, 1.0f);
    GlobalValue::PoolCueImpactBallPoint = Vector3(x, y, 0.0f);
    EngineExten::Log(GlobalValue::PoolCueImpactBallPoint, "击球点");
    // Sent on every call, even when the area is unchanged, and after the globals are written so
    // that listeners can read the new point.
    EventBus::Send(GamePanelEventEnum::KickPointChange);
}

// --- Background.

void KickPointPanelBack::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("ballPanel", ballPanel);
}

void KickPointPanelBack::OnPointerDown(PointerEventData& e) {
    prePos = Vector3(e.position.x, e.position.y, 0.0f);
    isPress = true;
    isMove = false;
}

void KickPointPanelBack::Update() {
    if (!isPress || GuideStep(Guide3StepEnum::CloseKickPointPanel)) return;
    const Vector2 pointer = PointerPosition();
    const Vector2 delta(pointer.x - prePos.x, pointer.y - prePos.y);
    prePos = Vector3(pointer.x, pointer.y, 0.0f);
    // One frame's step has to exceed about 3.2 pixels to make the press a drag: (3, 1) gives
    // exactly 10 and doesn't count, (3, 2) gives 13 and does. Smaller steps still move the marker.
    if (delta.sqrMagnitude() > 10.0f) isMove = true;
    if (ballPanel) ballPanel->UpdatePoint(delta);
}

void KickPointPanelBack::OnPointerUp(PointerEventData&) {
    isPress = false;
    // A drag ends with the screen left open; a press that stayed a tap closes it.
    if (isMove) return;
    ClosePanel();
    AudioManager::Instance()->PlaySound("ButtonClose", false, 1.0f);
}

void KickPointPanelBack::ClosePanel() {
    // During the tutorial's search for the area a tap cannot close the screen, so the step cannot
    // be skipped this way.
    if (!GuideStep(Guide3StepEnum::MoveToArea)) UIManager::Instance()->Close<KickPointPanel>();
}

}  // namespace Billiard
