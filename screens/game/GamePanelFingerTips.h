#pragma once
// The animated fingers that show a new player how to shoot: pull the force bar (tutorial level
// only) and roll the aiming wheel (levels 1 to 10). Each is a per-frame state machine:
//   idle (finger off) -> pending (isShowTip, delay running) -> shown (finger on, clip playing)
//   -> idle again on a pointer press, on PrepareRound or when the aim changes.
// The finger clips mark their drag phase with the animation events OnScrollAnimStart and
// OnScrollAnimEnd; while it lasts the finger drives its control, so the bar fills or the wheel
// rolls under it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/EventListener.h"
#include "framework/events/EventCatalogue.h"

class Animation;
class AnimationClip;
class Image;

namespace Billiard {
class GameKickForceView;
class GameScrollDirView;
}  // namespace Billiard

// Whether the cue aims at a pot, and the signed turn toward the recommended shot. Empty asks the
// table's cue; tools and tests answer in its place.
using AimQuery = std::function<bool(float& angle)>;

// Drag the force bar: shown once the cue is aimed at a pot and the player waits.
class GamePanelChangeForceTip : public EventListener {
    EVENT_LISTENER(GamePanelChangeForceTip, EventListener) {
        bind.On(GameEventEnum::PrepareRound, &GamePanelChangeForceTip::OnPrepareRound);
        bind.On(UIEvent::PointerDownKickForceView, &GamePanelChangeForceTip::OnPointerDownKickForceView);
        bind.On(UIEvent::PointerUpKickForceView, &GamePanelChangeForceTip::OnPointerUpKickForceView);
    }

    Ref<Billiard::GameKickForceView> kickForceView;
    float maxMoveDistance = 1;  // finger travel (world units) that gives maxForcePercent
    float maxForcePercent = 1;
    float delayTime = 1;  // seconds until the hint shows
    Ref<Image> finger;
    float y = 0;            // the tip's world y at rest
    bool isScroll = false;  // the finger clip is in its drag phase
    Ref<Animation> anim;
    bool isShowTip = false;
    bool isPress = false;
    bool isAimed = false;
    AimQuery aimQuery;

    void OnPrepareRound();
    void OnPointerDownKickForceView();
    void OnPointerUpKickForceView();
    void OnScrollAnimStart() { isScroll = true; }
    void OnScrollAnimEnd();
    void ShowTip();
    void HideTip();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ResetDelay();
};

// Roll the aiming wheel: shown when the aim does not pot and there is a better shot; the finger
// rolls up for a turn to the negative side and down for the positive one.
class GamePanelScrollAngleTip : public EventListener {
    EVENT_LISTENER(GamePanelScrollAngleTip, EventListener) {
        bind.On(GameEventEnum::PrepareRound, &GamePanelScrollAngleTip::OnPrepareRound);
        bind.On(UIEvent::PointerDownKickAngleView, &GamePanelScrollAngleTip::OnPointerDownKickAngleView);
        bind.On(UIEvent::PointerUpKickAngleView, &GamePanelScrollAngleTip::OnPointerUpKickAngleView);
    }

    // Per-frame moves larger than this are the clip jumping back, not the finger dragging.
    static constexpr float kMaxDragStep = 30;

    Ref<Billiard::GameScrollDirView> scrollDirView;
    Ref<Image> finger;
    Ref<Animation> anim;
    std::shared_ptr<AnimationClip> downAnim, upAnim;
    float y = 0;  // the tip's world y at the last frame of the drag phase
    bool isScroll = false;
    std::string curAnimName;  // the clip playing now; empty when none
    bool isPress = false;
    bool isAimed = false;
    float delayTime = 1;
    float angle = 0;  // the turn toward the recommended shot, as the cue reports it
    bool isShowTip = false;
    AimQuery aimQuery;

    void OnPrepareRound() { Check(); }
    void OnPointerDownKickAngleView();
    void OnPointerUpKickAngleView();
    void OnScrollAnimStart();
    void OnScrollAnimEnd() { isScroll = false; }
    // Asks the cue about the aim and moves the state machine on by one frame.
    void Check();
    void ShowTip();
    void HideTip();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ResetDelay();
};
