#pragma once
// The tutorial game screen: on the tutorial level (and in the spin lesson, over the game screen)
// it shows only the control being taught, the aiming wheel or the force bar, each with a looping
// hand, behind a mask that blocks the rest of the screen. The hands' clips move the real controls
// through the two relays below.
#include "engine/events/EventListener.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/UIPanel.h"

class Image;

namespace Billiard {
class GameKickForceView;
class GameScrollDirView;
}  // namespace Billiard

class GuideGamePanel : public UIPanel {
    EVENT_LISTENER(GuideGamePanel, UIPanel) {
        bind.On(UIEvent::PointerDownKickAngleView, &GuideGamePanel::OnPointerDownKickAngleView);
        bind.On(UIEvent::PointerUpKickAngleView, &GuideGamePanel::OnPointerUpKickAngleView);
        bind.On(UIEvent::PointerDownKickForceView, &GuideGamePanel::OnPointerDownKickForceView);
        bind.On(UIEvent::PointerUpKickForceView, &GuideGamePanel::OnPointerUpKickForceView);
        bind.On(GameEventEnum::BallFaceHole, &GuideGamePanel::OnBallFaceHole);
    }

    static UIPanelAttribute PanelAttribute() { return {"GuideGamePanel", "GuideGamePanel"}; }
    // The spin lesson's mask: invisible, but it still blocks the game screen under it.
    static constexpr float kSpinLessonMaskAlpha = 0.01f;

    Ref<GameObject> kickForceView;
    Ref<GameObject> kickForceAnim;
    Ref<GameObject> kickDirView;
    Ref<GameObject> kickDirAnim;
    Ref<Image> mask;

    void UpdateView();
    void OnPointerDownKickAngleView();
    void OnPointerUpKickAngleView();
    void OnPointerDownKickForceView();
    void OnPointerUpKickForceView();
    void OnBallFaceHole();

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;

private:
    void ShowWheel();
    void ShowForceBar();
};

// On the force bar's hand: while its clip says the hand pulls, the bar fills with the hand's
// travel (the force in GlobalValue follows, no force-change event); at the clip's release it drains.
class GuideGamePanelPullAnimEvent : public MonoBehaviour {
public:
    Ref<Billiard::GameKickForceView> kickForceView;
    float maxMoveDistance = 300.0f;
    float maxForcePercent = 0.8f;
    float y = 0.0f;
    bool isScroll = false;

    void OnScrollAnimStart() { isScroll = true; }
    void OnScrollAnimEnd();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    // After the bar's own update, which would drain it.
    void LateUpdate() override;
};

// On the wheel's hand: while its clip says the hand rolls, the wheel's items roll with it; the
// cue does not turn.
class GuideGamePanelScrollAnimEvent : public MonoBehaviour {
public:
    Ref<Billiard::GameScrollDirView> scrollDirView;
    float y = 0.0f;
    bool isScroll = false;

    void OnScrollAnimStart();
    void OnScrollAnimEnd();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;
};
