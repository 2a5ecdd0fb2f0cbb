/*
 * Turns a downward pull on the force bar into the shot's force and fires on release. While aiming,
 * Update either samples the held pointer or drains the bar, and both go through UpdatePercent,
 * which sets the fill, the head, the text, the arrows and the global force together. DoKick sends
 * KickBall and then empties the bar by a tween that leaves the globals alone. The shoot button
 * sends the same event without using the bar.
 */
#include "balls/controls/GameKickForceView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ComponentType.h"
#include "engine/events/EventBus.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "flow/game/GameManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"

namespace Billiard {

REGISTER_COMPONENT(GameKickForceView);
REGISTER_COMPONENT(GameKickBallButton);

namespace {

bool InAimState() { return GameManager::Instance()->IsState(GameState::AimBall); }

// Only the hue moves; saturation and brightness stay those of the first colour, and the result is
// opaque. The hue runs straight between the two numbers, not the shorter way round the colour
// circle.
Color HueBetween(Color from, Color to, float t) {
    float h0, s0, v0, h1, s1, v1;
    Color::RGBToHSV(from, h0, s0, v0);
    Color::RGBToHSV(to, h1, s1, v1);
    Color c = Color::HSVToRGB(h0 + (h1 - h0) * t, s0, v0);
    c.a = 1.0f;
    return c;
}

}  // namespace

void GameKickForceView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("targetMinForce", targetMinForce);
    v.Field("pro", pro);
    v.Field("head", head);
    v.Field("forceTxt", forceTxt);
    v.Field("arrows", arrows);
    v.Field("arrowMoveSpeed", arrowMoveSpeed);
    v.Field("arrowGap", arrowGap);
    v.Field("backOffTime", backOffTime);
    v.Field("ease", ease);
    v.Field("barImg", barImg);
    v.Field("barImgStartColor", barImgStartColor);
    v.Field("barImgEndColor", barImgEndColor);
}

void GameKickForceView::Start() {
    // Without a config both limits stay 0, so the force is 0 too and a release cannot pass the
    // strict minimum test.
    if (const GlobalConfig* config = ConfigManager::Instance()->globalConfig()) {
        minForce = config->globalSetting.MinPoolCueForce;
        maxForce = config->globalSetting.MaxPoolCueForce;
    }
    isPress = false;
    if (auto* own = dynamic_cast<RectTransform*>(transform())) {
        height = own->rect().height * GlobalValue::ScreenSize.y / GlobalValue::DesignScreen.y;
    }
    if (arrows && arrows->childCount() > 0) {
        // The arrows stacked upwards from the strip's bottom, the last one lowest.
        arrowMaxHeight = arrows->rect().height;
        const int n = arrows->childCount();
        auto* last = dynamic_cast<RectTransform*>(arrows->GetChild(n - 1));
        const float h = last ? last->rect().height : 0.0f;
        for (int i = n - 1; i >= 0; --i) {
            auto* arrow = dynamic_cast<RectTransform*>(arrows->GetChild(i));
            if (!arrow) continue;
            const float y = i == n - 1 ? -arrowMaxHeight : static_cast<float>(i) * (h + arrowGap) - arrowMaxHeight;
            arrow->SetAnchoredPosition(Vector2(arrow->anchoredPosition().x, y));
        }
    }
    // Has to follow the measuring of arrowMaxHeight, because an empty bar shrinks the arrow strip
    // to zero height.
    UpdatePercent(0.0f, true);
}

float GameKickForceView::FillHeight() const {
    const auto* fill = pro ? dynamic_cast<const RectTransform*>(pro->transform()) : nullptr;
    return fill ? fill->rect().height : 0.0f;
}

// Recomputes what depends on the fraction without touching the fill or the globals, so the tween
// can call it while it drives the fill itself. With limits 10 and 50, a fraction of 0.25 gives a
// force of 20.
void GameKickForceView::FollowFill(float percent) {
    if (head && pro) {
        const auto* fill = dynamic_cast<const RectTransform*>(pro->transform());
        const float top = fill ? fill->anchoredPosition().y : 0.0f;
        head->SetAnchoredPosition(Vector2(0.0f, top - FillHeight() * percent));
    }
    force = minForce + (maxForce - minForce) * percent;
    if (forceTxt) {
        char text[16];
        std::snprintf(text, sizeof text, "%.0f", force);
        forceTxt->SetText(text);
    }
    if (arrows) arrows->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, arrowMaxHeight * percent);
}

void GameKickForceView::UpdatePercent(float percent, bool changeGlobal) {
    if (pro) pro->SetFillAmount(percent);
    // This sets force, which the global write below copies, so it has to come first.
    FollowFill(percent);
    if (barImg) barImg->color = HueBetween(barImgStartColor, barImgEndColor, percent);
    if (changeGlobal) {
        GlobalValue::PoolCueForce = force;
        GlobalValue::PoolCueForcePercent = percent;
    }
}

void GameKickForceView::BackOff() {
    pointHeadOffset = Vector2::zero;
    // The fraction falls by the elapsed seconds: a full bar empties in one second, a half-full one
    // in half a second. The start value is the global fraction, not the fill amount.
    GlobalValue::PoolCueForcePercent = std::max(0.0f, GlobalValue::PoolCueForcePercent - Time::deltaTime());
    UpdatePercent(GlobalValue::PoolCueForcePercent, true);
}

// The tween changes the fill amount and its update callback brings the head, text and arrows
// along. GlobalValue keeps the force of the shot meanwhile. The callback checks its reference
// first, since the view may be gone before the tween ends.
void GameKickForceView::ShowBackOffAnim() {
    if (!pro) return;
    Ref<GameKickForceView> self = this;
    TweenFillAmount(pro.get(), 0.0f, backOffTime)->SetEase(ease)->OnUpdate([self] {
        if (self && self->pro) self->FollowFill(self->pro->fillAmount);
    });
}

void GameKickForceView::DoKick() {
    EventBus::Send(GamePanelEventEnum::KickBall);
    if (GlobalValue::Guide3Step == Guide3StepEnum::BallFaceHole) {
        // The spin tutorial's shot: it is over, and the game screen's own bar empties too.
        GlobalValue::Guide3Step = Guide3StepEnum::KickBall;
        GuideManager::Instance()->SaveGuideData();
        UIManager* ui = UIManager::Instance();
        if (const PanelType guide = PanelTypes::Find("GuideGamePanel")) ui->Close(guide, false, true);
        GuideManager::Instance()->Record(3, 6);
        UIPanel* game = ui->GetPanel("GamePanel");
        GameKickForceView* bar = game ? game->GetComponentInChildren<GameKickForceView>() : nullptr;
        // If the bar found is this one, the call at the end of the method animates it, and a
        // second tween on the same fill is avoided.
        if (bar && bar != this) bar->ShowBackOffAnim();
    }
    ShowBackOffAnim();
}

void GameKickForceView::OnPrepareRound() {
    UpdatePercent(0.0f, true);
    EventBus::Send(GameEventEnum::BallKickForceChange);
}

// The pointer in the fill's own coordinates, where further down means a smaller y. Zero also
// stands for a missing fill or a failed conversion, so callers cannot tell those cases from a
// pointer at the origin.
Vector2 GameKickForceView::PointerInFill() const {
    const Vector3 pointer = Input::mousePosition();
    const auto* fill = pro ? dynamic_cast<const RectTransform*>(pro->transform()) : nullptr;
    Vector2 local;
    if (!fill || !RectTransformUtility::ScreenPointToLocalPointInRectangle(fill, Vector2(pointer.x, pointer.y), local)) {
        return Vector2::zero;
    }
    return local;
}

void GameKickForceView::SamplePointer() {
    height = FillHeight();
    const Vector2 s = PointerInFill();
    // The pull is the distance below the press point; moving above it counts as zero. With the
    // press at -10, the pointer at -110 and a fill height of 200, the fraction is 100/200 = 0.5.
    const float pulled = std::max(0.0f, pointHeadOffset.y - s.y);
    const float percent = height > 0.0f ? std::clamp(pulled / height, 0.0f, 1.0f) : 0.0f;
    UpdatePercent(percent, true);
    EventBus::Send(GameEventEnum::BallKickForceChange);
}

void GameKickForceView::OnPointerDown(PointerEventData&) {
    if (!InAimState()) return;
    if (GlobalValue::CanChangeKickForce()) {
        isPress = true;
        pointHeadOffset = PointerInFill();
        // A press far down the bar counts from just under the head: the fill jumps to the finger.
        const float headHeight = head ? head->rect().height : 0.0f;
        // With a head 50 high the start is held at -40. A press at -200 on a fill 200 high then
        // counts as a pull of 160, so the bar shows 0.8 at once.
        pointHeadOffset.y = std::max(pointHeadOffset.y, -0.8f * headHeight);
        SamplePointer();
    }
    EventBus::Send(UIEvent::PointerDownKickForceView);
}

void GameKickForceView::OnPointerUp(PointerEventData&) {
    if (!isPress || !GlobalValue::CanChangeKickForce()) return;
    isPress = false;
    // If the aiming state ended during the hold, the press just ends: no shot and no release
    // event.
    if (!InAimState()) return;
    // Both limits must be exceeded, not just met. With a minimum of 10 and a target of 30, a
    // release at 25 does not fire; it sends the release event, and the bar drains in the following
    // frames.
    if (force > minForce && (targetMinForce == 0.0f || force > targetMinForce)) {
        DoKick();
    } else {
        EventBus::Send(UIEvent::PointerUpKickForceView);
    }
}

void GameKickForceView::Update() {
    // Outside the aiming state the bar is neither sampled nor drained, which leaves the fill to
    // the tween after a shot.
    if (InAimState()) {
        if (isPress) {
            SamplePointer();
        } else {
            BackOff();
        }
    }
    if (force > 0.0f) MoveArrows();
}

// Moves the first arrow down and stacks the others on it one spacing apart, so child order has to
// run from the lowest arrow to the highest. The speed grows with the fill, from arrowMoveSpeed
// when empty to three times that when full; half full at 100 it is 200 units a second.
void GameKickForceView::MoveArrows() {
    if (!arrows || arrows->childCount() == 0 || !pro) return;
    const float fill = pro->fillAmount;
    const float step = Time::deltaTime() * arrowMoveSpeed * (1.0f + 2.0f * fill);
    auto* first = dynamic_cast<RectTransform*>(arrows->GetChild(0));
    if (!first) return;
    const float spacing = first->rect().height + arrowGap;
    const Vector2 firstBefore = first->anchoredPosition();
    first->SetAnchoredPosition(firstBefore - Vector2(0.0f, step));
    // Each arrow one spacing above the one before; one that would fall below the strip takes the
    // first arrow's old place instead, a step higher for each such arrow.
    Vector2 previous = first->anchoredPosition();
    float wrapped = step;
    for (int i = 1; i < arrows->childCount(); ++i) {
        auto* arrow = dynamic_cast<RectTransform*>(arrows->GetChild(i));
        if (!arrow) continue;
        Vector2 place(arrow->anchoredPosition().x, previous.y + spacing);
        if (place.y < -arrowMaxHeight) {
            place.y = firstBefore.y + wrapped;
            wrapped += step;
        }
        arrow->SetAnchoredPosition(place);
        previous = place;
    }
    for (int i = 0; i < arrows->childCount(); ++i) {
        if (auto* image = arrows->GetChild(i)->gameObject()->GetComponent<Image>()) {
            // The fill serves as the opacity, so the arrows fade out as the bar empties.
            image->color = Color(1.0f, 1.0f, 1.0f, fill);
        }
    }
    // Once the lowest arrow leaves the strip it goes one spacing above the top one. Making it the
    // last sibling keeps the bottom-to-top order, and the next arrow leads in the next frame.
    if (first->anchoredPosition().y < -arrowMaxHeight) {
        auto* last = dynamic_cast<RectTransform*>(arrows->GetChild(arrows->childCount() - 1));
        if (last && last != first) {
            first->SetAnchoredPosition(Vector2(first->anchoredPosition().x, last->anchoredPosition().y + spacing));
        }
        first->SetAsLastSibling();
    }
}

// The button hides itself at the start; ListenOnlyActive returns false so that it can still
// receive the selection that shows it again.
void GameKickBallButton::Start() { gameObject()->SetActive(false); }

void GameKickBallButton::OnBallSelect(Ball*) { gameObject()->SetActive(true); }

void GameKickBallButton::OnPointerClick(PointerEventData&) {
    if (!GameManager::Instance()->IsState(GameState::AimBall) || !GlobalValue::CanChangeKickForce()) return;
    Debug::Log("PointerClick : " + gameObject()->name());
    EventBus::Send(GamePanelEventEnum::KickBall);
}

}  // namespace Billiard
