#pragma once

#include "balls/Ball.h"
#include "engine/events/EventListener.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"

class Image;
class RectTransform;
class Text;

namespace Billiard {

// The force bar: press, pull down, release. The pull sets the shot's force; a release above the
// minimum force fires. While not held in the aiming state it drains back to zero.
class GameKickForceView : public EventListener,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler,
                          public IPointerEnterHandler {
    EVENT_LISTENER(GameKickForceView, EventListener) {
        bind.On(GameEventEnum::PrepareRound, &GameKickForceView::OnPrepareRound);
    }

    float targetMinForce = 0.0f;  // a second minimum to exceed to fire; 0 switches it off
    float minForce = 0.0f, maxForce = 0.0f;
    Ref<Image> pro;         // the fill; its fill amount is the bar's fraction
    Ref<RectTransform> head;  // the handle at the fill's end
    Ref<Text> forceTxt;     // optional
    Ref<RectTransform> arrows;  // the strip of arrows beside the bar
    float arrowMoveSpeed = 100.0f;
    float arrowGap = 8.0f;
    float backOffTime = 0.5f;
    Ease ease = Ease::OutQuad;
    Ref<Image> barImg;
    Color barImgStartColor = Color::white, barImgEndColor = Color::white;
    float force = 0.0f;
    bool isPress = false;
    float height = 0.0f;
    float arrowMaxHeight = 0.0f;
    Vector2 pointHeadOffset;

    void VisitFields(FieldVisitor& v) override;

    void UpdatePercent(float percent, bool changeGlobal);
    void UpdateForceView(float percent) { UpdatePercent(percent, true); }
    // One drain step of one frame.
    void BackOff();
    void ShowBackOffAnim();
    void DoKick();
    void OnPrepareRound();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerExit(PointerEventData&) override {}
    void OnPointerEnter(PointerEventData&) override {}

protected:
    void Start() override;
    void Update() override;

private:
    // The pointer's place on the bar: the fraction pulled below the press point.
    void SamplePointer();
    // The head, the force text and the arrow strip at a fraction.
    void FollowFill(float percent);
    void MoveArrows();
    Vector2 PointerInFill() const;
    float FillHeight() const;
};

// The shoot button: shown once a ball has been tapped; fires like the force bar.
class GameKickBallButton : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(GameKickBallButton, EventListener) {
        bind.On(GameEventEnum::SelectBall, &GameKickBallButton::OnBallSelect);
    }

    bool ListenOnlyActive() const override { return false; }
    void OnBallSelect(Ball* ball);
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Start() override;
};

}  // namespace Billiard
