#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/events/EventListener.h"
#include "engine/math/Vector3.h"
#include "framework/config/ItemData.h"
#include "framework/events/EventCatalogue.h"
#include "framework/sdk/HalverySDK.h"

class RectTransform;
class Text;

namespace Billiard {

// One prop button of the game screen. It shows how many of its item the player owns; a tap uses
// one, and with none owned it offers a rewarded video that grants `videoAddCount` and uses one
// at once. The four buttons differ in their item, video reason, gate, effect and analytics value.
// Levels below the tuning asset's EnablePropLevel show no prop buttons.
class GamePropButton : public EventListener {
    EVENT_LISTENER(GamePropButton, EventListener) {
        bind.On(GameEventEnum::PlayerItemChange, &GamePropButton::UpdateView);
        bind.On(UIEvent::ShowAddGameProp, &GamePropButton::OnShowAddGameProp);
    }

    int videoAddCount = 3;
    Ref<RectTransform> propImg;  // the item icon that fly-ins clone
    Ref<GameObject> addBtn;      // shown when none is owned: the video offer
    Ref<GameObject> numObj;      // shown when some are owned
    Ref<Text> stepTxt;           // the owned count

    // Between two items flying in, and the flight of each.
    static constexpr int kFlyGapMs = 200;
    static constexpr float kFlySeconds = 0.6f;

    void VisitFields(FieldVisitor& v) override;
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;

    void UpdateView();
    void OnClick();
    // Spends one item and applies the effect; false (nothing else done) when none is owned.
    virtual bool UseProp();
    // Items of this button's kind fly in from `start` (a world point) and count one by one.
    void OnShowAddGameProp(Vector3 start, ItemData itemData);
    Task<void> ShowAddProp(Vector3 start, ItemData itemData);

    virtual const char* Item() const = 0;

protected:
    void Start() override;
    void OnEnable() override;

    virtual VideoEnum Reason() const = 0;
    // The member's own condition, besides aiming.
    virtual bool Gate() const = 0;
    virtual void Effect() = 0;
    // The "use_prop" analytics value.
    virtual const char* Data() const = 0;
    // The extend-line button puts its hint away once its gate holds.
    virtual void OnGateOpen() {}
    virtual void HideFinger() {}
};

// Longer object-ball line for a few shots; shows its hint after rounds in a row without a pot.
class GameExtendLineButton : public GamePropButton {
    EVENT_LISTENER(GameExtendLineButton, GamePropButton) {
        bind.On(UIEvent::ShowExtendLinePropTip, &GameExtendLineButton::OnShowTip);
        bind.On(GameEventEnum::BallEnterHole, &GameExtendLineButton::HideFinger);
    }

    float extendLength = 0.5f;
    int addValidSteps = 3;
    Ref<GameObject> finger;

    void VisitFields(FieldVisitor& v) override;
    const char* Item() const override { return ItemKey::ExtendLineProp; }
    void OnShowTip();
    void HideFinger() override;

protected:
    VideoEnum Reason() const override { return VideoEnum::AddExtendLine; }
    bool Gate() const override;
    void Effect() override;
    const char* Data() const override { return "action,prop_1"; }
    void OnGateOpen() override { HideFinger(); }
};

// The cue ball is placed by hand.
class GamePutWhiteBallButton : public GamePropButton {
    EVENT_LISTENER(GamePutWhiteBallButton, GamePropButton) {}

    const char* Item() const override { return ItemKey::PutWhiteBallProp; }

protected:
    VideoEnum Reason() const override { return VideoEnum::AddPutWhiteBall; }
    bool Gate() const override;
    void Effect() override;
    const char* Data() const override { return "action,prop_2"; }
};

// The player picks a ball to remove.
class GameClearBallButton : public GamePropButton {
    EVENT_LISTENER(GameClearBallButton, GamePropButton) {}

    const char* Item() const override { return ItemKey::ClearBallProp; }

protected:
    VideoEnum Reason() const override { return VideoEnum::AddClearBall; }
    bool Gate() const override;
    void Effect() override;
    const char* Data() const override { return "action,prop_3"; }
};

// Extra moves, one flying heart at a time; shows its hint when fewer moves are left than balls.
class GameAddStepButton : public GamePropButton {
    EVENT_LISTENER(GameAddStepButton, GamePropButton) {
        bind.On(UIEvent::ShowMoveStepPropTip, &GameAddStepButton::OnShowTip);
    }

    int addSteps = 5;
    Ref<RectTransform> heartImg;  // the heart whose clones fly; its place is where they land
    Ref<GameObject> finger;

    void VisitFields(FieldVisitor& v) override;
    const char* Item() const override { return ItemKey::MoveStepProp; }
    bool UseProp() override;
    void OnShowTip();
    void HideFinger() override;
    // `count` hearts fly from the button to the move counter, each adding a move as it lands.
    Task<void> ShowAddHeart(int count);

protected:
    VideoEnum Reason() const override { return VideoEnum::AddMoveStep; }
    bool Gate() const override { return true; }
    void Effect() override;
    const char* Data() const override { return "action,prop_4"; }
};

}  // namespace Billiard
