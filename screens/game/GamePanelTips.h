#pragma once
// The game screen's small tips: the result banners, the special-ball introduction cards, the
// marker over the ball a cue skill makes immune, the icon of a reward a special ball dropped, and
// a banner placeholder. Each one shows when its event arrives and hides by time, by animation or
// by another event. The finger hints live in GamePanelFingerTips.h.
#include <set>
#include <string>
#include <vector>

#include "balls/Ball.h"
#include "balls/BallType.h"
#include "engine/async/Coroutine.h"
#include "engine/events/EventListener.h"
#include "framework/config/ItemData.h"
#include "framework/events/EventCatalogue.h"

class Animation;
class Image;

// A result banner: created hidden with the game screen, it shows and plays its clip and sound on
// its event, and keeps listening while hidden.
class GamePanelResultTip : public EventListener {
    EVENT_LISTENER(GamePanelResultTip, EventListener) {}
    bool ListenOnlyActive() const override { return false; }

    Ref<Animation> anim;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Show(const std::string& sound);
};

// The level is won.
class GamePanelSuccessTip : public GamePanelResultTip {
    EVENT_LISTENER(GamePanelSuccessTip, GamePanelResultTip) {
        bind.On(UIEvent::ShowGameSuccessAnim, &GamePanelSuccessTip::OnShowGameSuccessAnim);
    }
    void OnShowGameSuccessAnim();
};

// The level is won without the combo ever broken.
class GamePanelAllClearTip : public GamePanelResultTip {
    EVENT_LISTENER(GamePanelAllClearTip, GamePanelResultTip) {
        bind.On(UIEvent::ShowGameAllClearAnim, &GamePanelAllClearTip::OnShowGameSuccessAnim);
    }
    void OnShowGameSuccessAnim();
};

// The level is lost; hidden again when the game restarts the level.
class GamePanelFailureTip : public GamePanelResultTip {
    EVENT_LISTENER(GamePanelFailureTip, GamePanelResultTip) {
        bind.On(UIEvent::ShowGameFailAnim, &GamePanelFailureTip::OnShowGameFailAnim);
        bind.On(UIEvent::HideGameFailAnim, &GamePanelFailureTip::OnLevelReset);
    }
    void OnShowGameFailAnim();
    void OnLevelReset();
};

// The introduction cards of the special balls, one per kind (entry k - 1 for kind k), shown one
// after another in the order their kinds were announced. A kind is introduced once for the life
// of the game screen: a second announcement of it (another ball of that kind, a retry) is dropped.
class GamePanelBlockTipView : public EventListener {
    EVENT_LISTENER(GamePanelBlockTipView, EventListener) {
        bind.On(UIEvent::ShowBlockTip, &GamePanelBlockTipView::OnShowBlockTip);
    }

    static constexpr float kGapSeconds = 0.2f;  // after a card's clip, before the next card

    Ref<Animation> anim;
    std::vector<Ref<GameObject>> tips;
    std::vector<Billiard::BlockBallType> typeList;  // waiting to be shown
    bool isPlay = false;                            // a card is showing

    void OnShowBlockTip(Billiard::BlockBallType type);
    void TryShowNext();
    // The card on screen now, if any.
    GameObject* ShownCard() const;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Coroutine PlayCard(Billiard::BlockBallType type);
    std::set<Billiard::BlockBallType> announced_;
    Billiard::BlockBallType playing_ = Billiard::BlockBallType::None;
};

// The marker over the ball that the equipped cue makes immune.
class GamePanelImmuneTips : public EventListener {
    EVENT_LISTENER(GamePanelImmuneTips, EventListener) {
        bind.On(GameEventEnum::BallAddTable, &GamePanelImmuneTips::OnBallAddTable);
    }

    Ref<GameObject> tip;  // template, hidden

    void OnBallAddTable(Billiard::Ball* ball);
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
};

// The icon of a reward that a special ball dropped, with its clip and sound.
class GamePanelReweadView : public EventListener {
    EVENT_LISTENER(GamePanelReweadView, EventListener) {
        bind.On(UIEvent::ShowGameReward, &GamePanelReweadView::OnShowGameReward);
    }

    Ref<Image> icon;
    std::string rewardSound;
    Ref<Animation> anim;

    void OnShowGameReward(ItemData reward);
    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
};

// Hears every screen opening and closing and does nothing with them: the place a banner ad
// would follow the screens.
class GamePanelBannerView : public EventListener {
    EVENT_LISTENER(GamePanelBannerView, EventListener) {
        bind.On(UIEvent::PanelOpen, &GamePanelBannerView::OnPanelOpen);
        bind.On(UIEvent::PanelClose, &GamePanelBannerView::OnPanelClose);
    }
    bool ListenOnlyActive() const override { return false; }

    // The screen class (and group) that come with the events are not needed.
    void OnPanelOpen() {}
    void OnPanelClose() {}
};
