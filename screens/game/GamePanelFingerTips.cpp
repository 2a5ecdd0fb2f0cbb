/*
 * Drives two hint fingers from the cue's aim, the player's pointer events and events in the finger
 * clips. Each frame asks AimedBall for the aim, counts down the delay and then shows or hides the
 * finger. The force hint needs a cue that is on a ball, while the wheel hint needs one that is off
 * and has a turn to suggest. During a clip's drag phase the movement of the tip's own transform is
 * turned into bar percent or wheel scroll.
 */
#include "screens/game/GamePanelFingerTips.h"

#include <cmath>

#include "balls/controls/AimingControls.h"
#include "balls/controls/GameKickForceView.h"
#include "balls/cue/PoolCue.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"
#include "screens/kit/Playback.h"

using namespace Billiard;

REGISTER_COMPONENT(GamePanelChangeForceTip);
REGISTER_COMPONENT(GamePanelScrollAngleTip);

namespace {

// Nothing without a cue on the table.
std::optional<bool> AimedBall(const AimQuery& query, float& angle) {
    // A supplied query takes precedence over the table's cue. When neither exists, angle keeps the
    // value the caller passed in.
    if (query) return query(angle);
    if (const PoolCue* cue = SceneObjectManager::Instance()->poolCue.get()) return cue->IsAimedBall(angle);
    return std::nullopt;
}

void SetFinger(Image* finger, bool on) {
    if (finger) finger->SetEnabled(on);
}
// The image's enabled flag is itself the record of whether the hint is showing.
bool FingerOn(const Image* finger) { return finger && finger->enabled(); }

}  // namespace

// --- Force bar ---

void GamePanelChangeForceTip::Awake() { anim = GetComponent<Animation>(); }

void GamePanelChangeForceTip::Start() {
    // Taken before any clip moves the tip, as the zero point for the pull measured in Update.
    y = transform()->position().y;
    SetFinger(finger.get(), false);
    isScroll = false;
    // The hint belongs to the tutorial level.
    if (GlobalValue::CurLevelNumberID > 0) gameObject()->SetActive(false);
}

void GamePanelChangeForceTip::Update() {
    if (isScroll && kickForceView) {
        // With maxMoveDistance 2 and maxForcePercent 0.8, a travel of 1 in either direction gives
        // 0.4. maxMoveDistance must not be zero.
        const float pulled = std::fabs(transform()->position().y - y) / maxMoveDistance * maxForcePercent;
        kickForceView->UpdatePercent(Mathf::Clamp01(pulled), true);
    }
    float angle = 0;
    // Without an answer the flags stay as they are and the delay still runs down.
    if (const std::optional<bool> aimed = AimedBall(aimQuery, angle)) {
        if (*aimed) {
            isShowTip = isAimed = true;
        } else {
            isShowTip = isAimed = false;
            // Refilled on every frame off target, so the wait is counted from the moment the aim
            // comes onto a ball.
            ResetDelay();
            HideTip();
        }
    }
    if (delayTime > 0) delayTime -= Time::deltaTime();
    if (delayTime <= 0 && isShowTip) ShowTip();
}

void GamePanelChangeForceTip::ResetDelay() { delayTime = GlobalValue::CurLevelNumberID < 6 ? 1.0f : 3.0f; }

void GamePanelChangeForceTip::ShowTip() {
    if (!isAimed || isPress || FingerOn(finger.get())) return;
    SetFinger(finger.get(), true);
    kit::RewindAndPlay(anim.get());
}

void GamePanelChangeForceTip::HideTip() {
    if (!FingerOn(finger.get())) return;
    SetFinger(finger.get(), false);
    if (anim) anim->Stop();
    // Stopping the clip midway means its end event may not arrive; a flag left set would let
    // Update go on driving the bar.
    isScroll = false;
}

void GamePanelChangeForceTip::OnPrepareRound() {
    // isShowTip may stay set, but ShowTip also needs isAimed, so the finger waits until Update
    // sees a good aim again.
    isPress = isAimed = false;
    HideTip();
}

void GamePanelChangeForceTip::OnPointerDownKickForceView() {
    isPress = true;
    HideTip();
}

void GamePanelChangeForceTip::OnPointerUpKickForceView() {
    isPress = false;
    // Goes straight to ShowTip, so a player who lets go while still aimed sees the finger at once,
    // without the delay.
    ShowTip();
}

void GamePanelChangeForceTip::OnScrollAnimEnd() {
    // Cleared before BackOff so that the next Update does not pull the bar out again.
    isScroll = false;
    if (kickForceView) kickForceView->BackOff();
}

bool GamePanelChangeForceTip::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnScrollAnimStart", &GamePanelChangeForceTip::OnScrollAnimStart},
                       {"OnScrollAnimEnd", &GamePanelChangeForceTip::OnScrollAnimEnd}}) ||
           EventListener::ReceiveMessage(method, arg);
}

void GamePanelChangeForceTip::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("kickForceView", kickForceView);
    v.Field("maxMoveDistance", maxMoveDistance);
    v.Field("maxForcePercent", maxForcePercent);
    v.Field("delayTime", delayTime);
    v.Field("finger", finger);
}

// --- Aiming wheel ---

void GamePanelScrollAngleTip::Start() {
    finger = GetComponent<Image>();
    SetFinger(finger.get(), false);
    isPress = false;
    // Starting as aimed blocks ShowTip until Check has seen a cue that is off target.
    isAimed = true;
    anim = GetComponent<Animation>();
    // The hint belongs to the first ten levels.
    if (GlobalValue::CurLevelNumberID > 10) gameObject()->SetActive(false);
}

void GamePanelScrollAngleTip::Update() {
    // Runs first because it may hide the finger and end the drag, in which case the wheel must not
    // move this frame.
    Check();
    if (!isScroll) return;
    const float now = transform()->position().y;
    const float dy = now - y;
    // Updated even when the step is dropped, so a jump is not counted later. From 100 to 104
    // scrolls by 4; from 104 back to 60 is 44, over the limit, and is skipped.
    y = now;
    if (std::fabs(dy) < kMaxDragStep && scrollDirView) scrollDirView->UpdateItems(dy);
}

void GamePanelScrollAngleTip::Check() {
    const bool aimed = AimedBall(aimQuery, angle).value_or(false);
    if (!aimed) {
        if (angle != 0) {
            isAimed = false;
            // Refilled only on entering the pending state; doing it every frame would keep the
            // delay from ever running out.
            if (!isShowTip) ResetDelay();
            isShowTip = true;
        } else {
            isShowTip = false;
            HideTip();
        }
    } else if (!isAimed) {
        isShowTip = false;
        isAimed = true;
        HideTip();
    }
    if (delayTime > 0) delayTime -= Time::deltaTime();
    if (delayTime <= 0 && isShowTip) ShowTip();
}

// Levels 1 and 2 wait one second, level 3 and later three.
void GamePanelScrollAngleTip::ResetDelay() { delayTime = GlobalValue::CurLevelNumberID < 3 ? 1.0f : 3.0f; }

void GamePanelScrollAngleTip::ShowTip() {
    if (isPress || isAimed) return;
    SetFinger(finger.get(), true);
    // The nullptr arm makes this expression a temporary, which the const reference keeps alive
    // until the function ends.
    const std::shared_ptr<AnimationClip>& wanted = angle < 0 ? upAnim : angle > 0 ? downAnim : nullptr;
    // Check calls this every frame while the hint is due, so the name test keeps the clip from
    // restarting; a change of turn direction still swaps the clip.
    if (!wanted || curAnimName == wanted->name) return;
    kit::PlayFromStart(anim.get(), wanted);
    curAnimName = wanted->name;
}

void GamePanelScrollAngleTip::HideTip() {
    if (!FingerOn(finger.get())) return;
    isScroll = false;
    SetFinger(finger.get(), false);
    if (anim) anim->Stop();
    // Forgetting the name lets the same clip start again the next time the finger shows.
    curAnimName.clear();
}

void GamePanelScrollAngleTip::OnPointerDownKickAngleView() {
    isPress = true;
    HideTip();
}

void GamePanelScrollAngleTip::OnPointerUpKickAngleView() {
    isPress = false;
    ShowTip();
}

void GamePanelScrollAngleTip::OnScrollAnimStart() {
    isScroll = true;
    // Rebased here so that the first step leaves out travel made before the drag phase.
    y = transform()->position().y;
}

bool GamePanelScrollAngleTip::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnScrollAnimStart", &GamePanelScrollAngleTip::OnScrollAnimStart},
                       {"OnScrollAnimEnd", &GamePanelScrollAngleTip::OnScrollAnimEnd}}) ||
           EventListener::ReceiveMessage(method, arg);
}

void GamePanelScrollAngleTip::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("scrollDirView", scrollDirView);
    v.Field("downAnim", downAnim);
    v.Field("upAnim", upAnim);
    v.Field("delayTime", delayTime);
}
