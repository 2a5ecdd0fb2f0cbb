/*
 * Turns the current tutorial step into what the lesson screen shows. Opening the panel picks the
 * wheel; after that, press, release and ball-facing-hole events show or hide pieces or move the
 * step. The step lives in GlobalValue rather than in the panel, so the handlers decide by reading
 * it. Facing the hole only records the new step, and the swap to the force bar waits until the
 * wheel is released. The two relays further down feed the hands' animated positions to the real
 * controls between their start and end messages.
 */
#include "screens/guide/GuideGamePanel.h"

#include <cmath>

#include "balls/Ball.h"
#include "balls/controls/AimingControls.h"
#include "balls/controls/GameKickForceView.h"
#include "balls/cue/PoolCue.h"
#include "engine/core/ComponentType.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"

REGISTER_COMPONENT(GuideGamePanel);
REGISTER_PANEL(GuideGamePanel);
REGISTER_COMPONENT(GuideGamePanelPullAnimEvent);
REGISTER_COMPONENT(GuideGamePanelScrollAnimEvent);

namespace {

void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool Guide1(Guide1StepEnum step) { return GlobalValue::Guide1Step == step; }
bool Guide3(Guide3StepEnum step) { return GlobalValue::Guide3Step == step; }

}  // namespace

// --- GuideGamePanel ---

void GuideGamePanel::OnOpen() {
    UIPanel::OnOpen();
    UpdateView();
}

// Switches the mask on as well, which ShowForceBar does not do: callers that show the force bar
// see to the mask themselves.
void GuideGamePanel::ShowWheel() {
    SetShown(kickForceView, false);
    SetShown(kickForceAnim, false);
    SetShown(kickDirView, true);
    SetShown(kickDirAnim, true);
    if (mask) mask->gameObject()->SetActive(true);
}

void GuideGamePanel::ShowForceBar() {
    SetShown(kickDirView, false);
    SetShown(kickDirAnim, false);
    SetShown(kickForceView, true);
    SetShown(kickForceAnim, true);
}

// Any step other than these two leaves the controls as they were.
void GuideGamePanel::UpdateView() {
    Billiard::SceneObjectManager* registry = Billiard::SceneObjectManager::Instance();
    if (Guide1(Guide1StepEnum::GuideSceneLoaded)) {
        // The table camera stays on: it is the one that draws the table, the balls and the aiming
        // line the lesson is about; the mask darkens them instead.
        ShowWheel();
    } else if (Guide3(Guide3StepEnum::CloseKickPointPanel)) {
        if (registry->poolCue) {
            // Selects the first ball numbered above 0 and stops; with numbers 0, 3, 5 the cue gets
            // ball 3. Empty entries are skipped.
            for (const Ref<Billiard::Ball>& ball : registry->balls) {
                if (ball && ball->number > 0) {
                    registry->poolCue->OnBallSelect(ball.get());
                    break;
                }
            }
        }
        ShowWheel();
        if (mask) mask->color = Color(0, 0, 0, kSpinLessonMaskAlpha);
    }
}

void GuideGamePanel::OnPointerDownKickAngleView() {
    SetShown(kickDirAnim, false);
    // The first lesson lifts its dark mask while the player aims. The spin lesson keeps its mask
    // up, or the game screen below would take taps during the drag.
    if (mask && !Guide3(Guide3StepEnum::CloseKickPointPanel)) mask->gameObject()->SetActive(false);
}

// Acts on the step the drag has led to. In the first lesson, a drag that reached the hole has
// already set BallFaceHole, so the release shows the force bar, puts back the mask the press
// removed and moves on to ShowKickTip. If the step is still GuideSceneLoaded, the hand and mask
// return for another try.
void GuideGamePanel::OnPointerUpKickAngleView() {
    if (Guide1(Guide1StepEnum::BallFaceHole)) {
        Debug::Log("OnBallFaceHole");
        ShowForceBar();
        if (mask) mask->gameObject()->SetActive(true);
        GlobalValue::Guide1Step = Guide1StepEnum::ShowKickTip;
        GuideManager::Instance()->Record();
    } else if (Guide1(Guide1StepEnum::GuideSceneLoaded)) {
        SetShown(kickDirAnim, true);
        if (mask) mask->gameObject()->SetActive(true);
    } else if (Guide3(Guide3StepEnum::CloseKickPointPanel)) {
        SetShown(kickDirAnim, true);
    } else if (Guide3(Guide3StepEnum::BallFaceHole)) {
        // The step stays where it is, so releasing the wheel again shows the force bar again.
        ShowForceBar();
    }
}

void GuideGamePanel::OnPointerDownKickForceView() {
    SetShown(kickForceAnim, false);
    // By the time the force bar shows in the spin lesson, its step is BallFaceHole, hence a
    // different step here than in the wheel's test.
    if (mask && !Guide3(Guide3StepEnum::BallFaceHole)) mask->gameObject()->SetActive(false);
}

void GuideGamePanel::OnPointerUpKickForceView() {
    SetShown(kickForceAnim, true);
    if (mask && !Guide3(Guide3StepEnum::BallFaceHole)) mask->gameObject()->SetActive(true);
}

// A lesson moves on only from its aiming step, so once it has moved, a repeated event for that
// lesson records nothing.
void GuideGamePanel::OnBallFaceHole() {
    if (Guide1(Guide1StepEnum::GuideSceneLoaded)) {
        GlobalValue::Guide1Step = Guide1StepEnum::BallFaceHole;
        GuideManager::Instance()->Record();
    } else if (Guide3(Guide3StepEnum::CloseKickPointPanel)) {
        GlobalValue::Guide3Step = Guide3StepEnum::BallFaceHole;
        GuideManager::Instance()->Record(3, static_cast<int>(Guide3StepEnum::BallFaceHole));
    }
}

void GuideGamePanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("kickForceView", kickForceView);
    v.Field("kickForceAnim", kickForceAnim);
    v.Field("kickDirView", kickDirView);
    v.Field("kickDirAnim", kickDirAnim);
    v.Field("mask", mask);
}

// --- GuideGamePanelPullAnimEvent ---

void GuideGamePanelPullAnimEvent::Start() { y = transform()->position().y; }

// Measures from the height the hand had at Start, in either direction. With the default fields,
// 150 units of travel give 150 / 300 * 0.8 = 0.4, and 300 units give 0.8. A maxMoveDistance of 0
// or less returns before the division.
void GuideGamePanelPullAnimEvent::LateUpdate() {
    if (!isScroll || !kickForceView || maxMoveDistance <= 0.0f) return;
    const float travel = std::abs(transform()->position().y - y);
    kickForceView->UpdateForceView(travel / maxMoveDistance * maxForcePercent);
}

void GuideGamePanelPullAnimEvent::OnScrollAnimEnd() {
    // Without this the next LateUpdate would fill the bar again while it drains.
    isScroll = false;
    if (kickForceView) kickForceView->BackOff();
}

bool GuideGamePanelPullAnimEvent::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnScrollAnimStart", &GuideGamePanelPullAnimEvent::OnScrollAnimStart},
                       {"OnScrollAnimEnd", &GuideGamePanelPullAnimEvent::OnScrollAnimEnd}}) ||
           MonoBehaviour::ReceiveMessage(method, arg);
}

void GuideGamePanelPullAnimEvent::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("kickForceView", kickForceView);
    v.Field("maxMoveDistance", maxMoveDistance);
    v.Field("maxForcePercent", maxForcePercent);
}

// --- GuideGamePanelScrollAnimEvent ---

void GuideGamePanelScrollAnimEvent::OnScrollAnimStart() {
    // Starting from the present height keeps the first Update from counting the jump from where
    // the last pass ended.
    y = transform()->position().y;
    isScroll = true;
}

void GuideGamePanelScrollAnimEvent::Update() {
    if (!isScroll || !scrollDirView) return;
    const float now = transform()->position().y;
    const float dy = now - y;
    // The wheel gets the movement since the last frame, not the total: heights 500, 490, 470 give
    // -10, then -20. If y did not follow, the same travel would be counted again.
    y = now;
    scrollDirView->UpdateScrollPos(dy);
}

void GuideGamePanelScrollAnimEvent::OnScrollAnimEnd() {
    isScroll = false;
    if (scrollDirView) scrollDirView->UpdateScrollPos(0);
}

bool GuideGamePanelScrollAnimEvent::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnScrollAnimStart", &GuideGamePanelScrollAnimEvent::OnScrollAnimStart},
                       {"OnScrollAnimEnd", &GuideGamePanelScrollAnimEvent::OnScrollAnimEnd}}) ||
           MonoBehaviour::ReceiveMessage(method, arg);
}

void GuideGamePanelScrollAnimEvent::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("scrollDirView", scrollDirView);
}
