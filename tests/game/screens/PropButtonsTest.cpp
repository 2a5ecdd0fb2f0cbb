// The prop buttons, the prop hands and the removal markers on the shipped game screen, over a
// level on a shipped table.
#include <string>
#include <vector>

#include "balls/Ball.h"
#include "balls/WhiteBall.h"
#include "engine/events/EventBus.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "flow/game/GameManager.h"
#include "flow/items/ItemManager.h"
#include "flow/props/GameCleanBallHand.h"
#include "flow/props/GameCleanRandomBallView.h"
#include "flow/props/GamePropButtons.h"
#include "flow/props/GamePutBallHand.h"
#include "flow/props/SceneProp.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/geometry/ScreenMath.h"
#include "physics/table/TableStage.h"
#include "screens/game/GamePanel.h"
#include "setups/ShotScene.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace Billiard;

namespace {

// Drives the game screen's prop buttons, hands and ball markers over a running level and checks
// what they do to the inventory, the global state and the visible objects. Set-up opens level 5
// with the cue ball and balls 1 to 3 and leaves the game in AimBall, the state in which a prop may
// be used. A test then sets an item count, clicks a button or sends an event, steps frames and
// reads the results. Much of this state sits in singletons and in GlobalValue, so it outlives a
// screen and has to be reset explicitly.
class PropScreen : public ShippedScreenTest {
protected:
    void SetUp() override {
        // Has to run first: it calls TarvoSdk::Reset() and installs the scripted pointer, so the
        // video length is set and the SDK initialised only after it.
        ShippedScreenTest::SetUp();
        // Short videos that end by themselves.
        TarvoSdk::settings().adSeconds = 0.3f;
        HalverySDK::Instance()->Init();
        OpenLevel(5);
    }
    void TearDown() override {
        // The base class does not touch GlobalValue, so prop effects such as a running long line
        // would otherwise reach the next test.
        GlobalValue::OnGameStart();
        ShippedScreenTest::TearDown();
    }
    // A running level `level` with a few balls, the game screen over it, the player aiming.
    void OpenLevel(int level) {
        // A fatal failure here ends only this helper, but since it is called from SetUp, gtest
        // then skips the test body.
        ASSERT_TRUE(table.LoadTable("ClassicTable"));
        TableStage::CreateCameraAndLight();
        table.AddBall(0, Vector3(-0.5f, 0, 0));
        // Gives ball 1 at (0.1, 0, -0.2), ball 2 at (0.2, 0, 0) and ball 3 at (0.3, 0, 0.2), clear
        // of the cue ball at x = -0.5.
        for (int n = 1; n <= 3; ++n) table.AddBall(n, Vector3(0.1f * n, 0, 0.2f * (n - 2)));
        table.Start();
        // Set before the screen opens, because the prop row is shown or hidden by the current
        // level.
        GlobalValue::SetCurLevelID(std::to_string(level));
        UIManager::Instance()->Open<GamePanel>();
        panel = UIManager::Instance()->GetPanel<GamePanel>();
        ASSERT_NE(panel, nullptr);
        Frames(30);
        // Set after half a second of frames, so that the level's start has run before the tests
        // rely on the aiming state.
        game()->SetState(GameState::AimBall);
    }
    static GameManager* game() { return GameManager::Instance(); }
    static ItemManager* items() { return ItemManager::Instance(); }

public:
    // Public because the case table below calls it through a PropScreen reference, and C++ bars a
    // derived test class from reaching a protected member that way. The `true` includes inactive
    // objects, which the hands need since they start hidden.
    template <class B>
    B* Find() const {
        return panel->GetComponentInChildren<B>(true);
    }

protected:
    // Exactly `count` of `item`, told to the buttons as the inventory tells them of a change.
    static void Own(const char* item, int count) {
        // Zeroing first makes the total exactly `count`, whatever the player owned before.
        items()->SetItemCount(item, 0);
        items()->AddItemCount(item, count, false, true);
    }
    // Frames of game time.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }

    shottool::ShotScene table;
    // Points at the screen last opened. Find() reads through it, so it must be fetched again when
    // the screen is closed and reopened.
    GamePanel* panel = nullptr;
};

}  // namespace

TEST_F(PropScreen, ButtonsShowFromTheirLevelOnWithTheOwnedCountOrAVideoOffer) {
    Own(ItemKey::ExtendLineProp, 2);
    Own(ItemKey::MoveStepProp, 0);
    Frames(2);
    auto* extend = Find<GameExtendLineButton>();
    auto* steps = Find<GameAddStepButton>();
    ASSERT_TRUE(extend && steps);
    EXPECT_TRUE(extend->gameObject()->activeInHierarchy());
    // The count and the video offer exclude each other: two owned shows "2", none owned shows the
    // add badge.
    EXPECT_TRUE(extend->numObj->activeSelf());
    EXPECT_FALSE(extend->addBtn->activeSelf());
    EXPECT_EQ(extend->stepTxt->text(), "2");
    EXPECT_FALSE(steps->numObj->activeSelf());
    EXPECT_TRUE(steps->addBtn->activeSelf());
    // A change of the inventory shows at once.
    items()->AddItemCount(ItemKey::ExtendLineProp, 5, false, false);
    // 2 + 5 = 7, read with no frame in between, so the label must be refreshed within the
    // AddItemCount call itself.
    EXPECT_EQ(extend->stepTxt->text(), "7");
    EXPECT_TRUE(Photograph("screen_game_props"));

    // Below the prop level the whole row is missing for the level.
    UIManager::Instance()->Close<GamePanel>(false, false);
    Frames(5);
    const int enable = ConfigManager::Instance()->globalConfig()->globalSetting.EnablePropLevel;
    // One below the threshold is the highest level without props, which tests the boundary itself.
    GlobalValue::SetCurLevelID(std::to_string(enable - 1));
    UIManager::Instance()->Open<GamePanel>();
    panel = UIManager::Instance()->GetPanel<GamePanel>();
    Frames(5);
    // Inactive buttons must be included here, or the hidden ones would be left out and the loop
    // would have nothing to check.
    for (GamePropButton* b : panel->GetComponentsInChildren<GamePropButton>(true))
        EXPECT_FALSE(b->gameObject()->activeSelf()) << b->Item();
}

TEST_F(PropScreen, EachTapSpendsOneWhenTheGateAndTheAimAllowIt) {
    // Each case pairs a button with the global state its prop changes and with the data its log
    // entry must carry.
    struct Case {
        const char* name;
        std::function<GamePropButton*(PropScreen&)> button;
        std::function<bool()> effect;
        const char* data;
    } cases[] = {
        {"extend_line", [](PropScreen& t) { return t.Find<GameExtendLineButton>(); },
         [] { return GlobalValue::ExtendLineSteps() == 3; }, "action,prop_1"},
        {"put_white_ball", [](PropScreen& t) { return t.Find<GamePutWhiteBallButton>(); },
         [] { return GlobalValue::WhiteBallWaitPut; }, "action,prop_2"},
        {"clear_ball", [](PropScreen& t) { return t.Find<GameClearBallButton>(); },
         [] { return GlobalValue::WaitClearBall == 1; }, "action,prop_3"},
    };
    for (const Case& c : cases) {
        // Clears the effect of the case before, so that `effect` starts out false for this one.
        GlobalValue::OnGameStart();
        game()->SetState(GameState::AimBall);
        GamePropButton* button = c.button(*this);
        ASSERT_NE(button, nullptr) << c.name;
        // Two, not one: after the first use one is left, so the last tap is turned down by the
        // shut gate and not by an empty stock, which would offer a video.
        items()->SetItemCount(button->Item(), 2);
        // Not while the cue strikes: nothing spent, no video either.
        game()->SetState(GameState::PoolCueMove);
        ClickOn(button->transform());
        EXPECT_EQ(items()->GetItemCount(button->Item()), 2) << c.name;
        EXPECT_FALSE(c.effect()) << c.name;
        game()->SetState(GameState::AimBall);
        // Emptied so that the use_prop entry found below can only come from the next click.
        log.Clear();
        ClickOn(button->transform());
        EXPECT_EQ(items()->GetItemCount(button->Item()), 1) << c.name;
        EXPECT_TRUE(c.effect()) << c.name;
        EXPECT_TRUE(log.AnyContains(std::string("use_prop:") + c.data)) << c.name;
        // The prop is at work: its gate is shut and a second tap spends nothing.
        ClickOn(button->transform());
        EXPECT_EQ(items()->GetItemCount(button->Item()), 1) << c.name;
    }
}

TEST_F(PropScreen, WithNoneOwnedAVideoGrantsThreeAndUsesOneAtOnce) {
    auto* steps = Find<GameAddStepButton>();
    ASSERT_NE(steps, nullptr);
    items()->SetItemCount(ItemKey::MoveStepProp, 0);
    GlobalValue::SetMaxMoveSteps(10);
    // The click itself runs three frames, about 0.05 s of the 0.3 s video, so nothing has been
    // granted when the count is read.
    ClickOn(steps->transform());
    EXPECT_EQ(items()->GetItemCount(ItemKey::MoveStepProp), 0) << "the video is still playing";
    Seconds(1.0f);
    // 0 + 3 granted - 1 used at once = 2.
    EXPECT_EQ(items()->GetItemCount(ItemKey::MoveStepProp), 2);
    // Five hearts, one move each as it lands, the last 1.6 s after the use.
    EXPECT_LT(GlobalValue::MaxMoveSteps(), 15);
    // About 0.7 s have passed since the use, too few for the last heart. This wait takes it past
    // 1.6 s, and the limit ends at 10 + 5 = 15.
    Seconds(1.8f);
    EXPECT_EQ(GlobalValue::MaxMoveSteps(), 15);
}

// The video takes a while; the prop is used only if its gate and the aim still allow it then.
TEST_F(PropScreen, AVideoThatEndsOutOfTurnGrantsTheItemsButUsesNone) {
    auto* extend = Find<GameExtendLineButton>();
    ASSERT_NE(extend, nullptr);
    items()->SetItemCount(ItemKey::ExtendLineProp, 0);
    ClickOn(extend->transform());
    // Changes the state while the video still plays, so the check made at its end finds the cue
    // striking.
    game()->SetState(GameState::PoolCueMove);
    Seconds(1.0f);
    // All three stay in the inventory and the line is not extended, so the grant does not depend
    // on the use.
    EXPECT_EQ(items()->GetItemCount(ItemKey::ExtendLineProp), 3);
    EXPECT_EQ(GlobalValue::ExtendLineSteps(), 0);

    // And with the gate shut by then (a long line already running).
    game()->SetState(GameState::AimBall);
    // Back to none, so that the tap starts a video again instead of spending one of the three just
    // granted.
    items()->SetItemCount(ItemKey::ExtendLineProp, 0);
    ClickOn(extend->transform());
    // A use would set the steps to 3, so finding 2 at the end shows that the prop was not applied
    // over the running one.
    GlobalValue::SetExtendLineSteps(2);
    Seconds(1.0f);
    EXPECT_EQ(items()->GetItemCount(ItemKey::ExtendLineProp), 3);
    EXPECT_EQ(GlobalValue::ExtendLineSteps(), 2);
}

TEST_F(PropScreen, FlyingInItemsReachOnlyTheirButtonOneByOne) {
    items()->SetItemCount(ItemKey::ClearBallProp, 0);
    items()->SetItemCount(ItemKey::ExtendLineProp, 0);
    // Three items fly in, and the waits below add up. After 46 frames (0.77 s) none has landed,
    // after 53 (0.88 s) one has, and after 81 (1.35 s) all three have. Each is booked as it lands,
    // not when the event is sent.
    EventBus::Send(UIEvent::ShowAddGameProp, Vector3(0, 0, 0), ItemData(ItemKey::ClearBallProp, 3));
    Seconds(0.75f);
    EXPECT_EQ(items()->GetItemCount(ItemKey::ClearBallProp), 0);
    Seconds(0.1f);
    EXPECT_EQ(items()->GetItemCount(ItemKey::ClearBallProp), 1);
    Seconds(0.45f);
    EXPECT_EQ(items()->GetItemCount(ItemKey::ClearBallProp), 3);
    // Both buttons are on the screen when the event goes out, so each must compare the item with
    // its own.
    EXPECT_EQ(items()->GetItemCount(ItemKey::ExtendLineProp), 0);
}

TEST_F(PropScreen, HintFingersComeWithTheirTipsAndGo) {
    auto* extend = Find<GameExtendLineButton>();
    auto* steps = Find<GameAddStepButton>();
    ASSERT_TRUE(extend && extend->finger && steps && steps->finger);
    EXPECT_FALSE(extend->finger->activeSelf());
    EventBus::Send(UIEvent::ShowExtendLinePropTip);
    EXPECT_TRUE(extend->finger->activeSelf());
    // A potted ball takes the hint away even though the prop was not used.
    EventBus::Send(GameEventEnum::BallEnterHole);
    EXPECT_FALSE(extend->finger->activeSelf());
    // One remaining step is enough to keep the hint away.
    GlobalValue::SetExtendLineSteps(1);
    EventBus::Send(UIEvent::ShowExtendLinePropTip);
    EXPECT_FALSE(extend->finger->activeSelf()) << "no hint while the long line lasts";

    EventBus::Send(UIEvent::ShowMoveStepPropTip);
    EXPECT_TRUE(steps->finger->activeSelf());
    // With one owned the tap uses the prop; with none it would start a video instead.
    items()->SetItemCount(ItemKey::MoveStepProp, 1);
    ClickOn(steps->transform());
    EXPECT_FALSE(steps->finger->activeSelf());
}

TEST_F(PropScreen, PlacementHandMovesTheCueBallByTheDragAndGoesAtTheStrike) {
    auto* hand = Find<GamePutBallHand>();
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    Ball* cue = table.cueBall();
    items()->SetItemCount(ItemKey::PutWhiteBallProp, 1);
    ClickOn(Find<GamePutWhiteBallButton>()->transform());
    Frames(2);
    ASSERT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_TRUE(hand->ballPointer->gameObject()->activeSelf());
    const Vector2 marker = hand->ballPointer->anchoredPosition();
    // The marker lives on the canvas and the ball on the table, so the ball's position is
    // projected before the two are compared, to within one canvas unit.
    const Vector2 expected = ScreenMath::WorldToCanvasPosition(cue->position());
    EXPECT_NEAR(marker.x, expected.x, 1.0f);
    EXPECT_NEAR(marker.y, expected.y, 1.0f);
    EXPECT_TRUE(Photograph("screen_game_put_ball"));

    // Press on the marker and drag 60 px to the right: the ball goes the same way, by as much.
    const Vector3 before = cue->position();
    const Vector2 press = Centre(hand->ballPointer.get());
    script->Hover(press);
    script->Touch(press);
    // Six moves of 10 px make 60 px, as a dragged finger would report them, instead of a single
    // jump.
    for (int step = 1; step <= 6; ++step) script->Touch(press + Vector2(10.0f * step, 0));
    Frames(3);
    EXPECT_TRUE(hand->handTrans->gameObject()->activeSelf()) << "the hand while dragging";
    script->Release();
    Frames(8);
    const Camera* camera = Camera::main();
    // Measured on the screen, because the drag is in pixels while the ball moves in world units.
    // The 3 px leave room for the projection.
    const float moved = camera->WorldToScreenPoint(cue->position()).x - camera->WorldToScreenPoint(before).x;
    EXPECT_NEAR(moved, 60.0f, 3.0f);
    // A sideways drag must not push the ball along the table's other axis.
    EXPECT_NEAR(cue->position().z, before.z, 1e-3f);
    EXPECT_FALSE(hand->handTrans->gameObject()->activeSelf());
    EXPECT_TRUE(hand->ballPointer->gameObject()->activeSelf());

    // The strike ends the placement: the hand goes and the waiting flag is cleared with it.
    EventBus::Send(GameEventEnum::KickBall);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(GlobalValue::WhiteBallWaitPut);
}

TEST_F(PropScreen, RemovalHandFliesToTheTappedBallAndCarriesItOffBookedAsPotted) {
    // 400 in 0.667 s fits a speed of 600 a second. A distance of 900 would take 1.5 s at that
    // speed and gets the upper limit instead.
    EXPECT_NEAR(GameCleanBallHand::FlightSeconds(400), 0.667f, 1e-3f);
    EXPECT_FLOAT_EQ(GameCleanBallHand::FlightSeconds(900), GameCleanBallHand::kMaxFlightSeconds);

    auto* hand = Find<GameCleanBallHand>();
    auto* markers = Find<GameCleanRandomBallView>();
    ASSERT_TRUE(hand && markers);
    items()->SetItemCount(ItemKey::ClearBallProp, 1);
    ClickOn(Find<GameClearBallButton>()->transform());
    // WaitClearBall goes from 1 (waiting for a pick) to 2 (a ball is picked and the hand is on its
    // way) and back to 0 when the ball is gone.
    ASSERT_EQ(GlobalValue::WaitClearBall, 1);
    // A marker over every ball but the cue ball.
    size_t shown = 0;
    // Empty slots are tolerated; each active marker adds one, so balls 1 to 3 give 3.
    for (const Ref<GameObject>& m : markers->tips) shown += m && m->activeSelf();
    EXPECT_EQ(shown, 3u);
    EXPECT_TRUE(Photograph("screen_game_remove_pick"));

    Ball* ball = SceneObjectManager::Instance()->GetNormalBallByNumber(2);
    ASSERT_NE(ball, nullptr);
    // This reference turns false when the ball is destroyed, which a plain pointer could not tell.
    Ref<Ball> taken = ball;
    int ended = 0;
    // Counts BallUpdateEnd, so the test sees both when the removal is over and that it is
    // announced just once.
    struct Ends : EventListener {
        EVENT_LISTENER(Ends, EventListener) { bind.On(GameEventEnum::BallUpdateEnd, &Ends::On); }
        int* count = nullptr;
        void On() { ++*count; }
    };
    GameObject::Create("Ends")->AddComponent<Ends>()->count = &ended;
    ball->OnSelected();
    EXPECT_EQ(GlobalValue::WaitClearBall, 2);
    for (const Ref<GameObject>& m : markers->tips) EXPECT_FALSE(m && m->activeSelf());
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    // The ball leaves the manager's list at the pick, while the object itself stays until the hand
    // has carried it off.
    EXPECT_FALSE(SceneObjectManager::Instance()->GetNormalBallByNumber(2)) << "off the list at once";
    bool held = false;
    // Waits at most 240 frames (4 s) and stops at the end event. `held` limits the photograph to
    // the first frame in which the hand holds the ball.
    for (int i = 0; i < 240 && !ended; ++i) {
        Frame();
        if (hand->followBall && !held) {
            held = true;
            EXPECT_TRUE(hand->holdHand->activeSelf());
            EXPECT_TRUE(Photograph("screen_game_remove_hand"));
        }
    }
    EXPECT_TRUE(held);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(taken) << "carried off and gone";
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_EQ(GlobalValue::WaitClearBall, 0);
    // The removed ball is booked like one that went into a hole, and exactly once.
    EXPECT_EQ(GlobalValue::BallEnterList, std::vector<int>{2});
}

TEST_F(PropScreen, RemovalMarkersAreReused) {
    auto* markers = Find<GameCleanRandomBallView>();
    ASSERT_NE(markers, nullptr);
    // Puts balls 4 to 7 at x = -0.1, -0.3, -0.5 and -0.7 in a row of their own, which makes seven
    // with the first three.
    for (int n = 4; n <= 7; ++n) table.AddBall(n, Vector3(-0.2f * (n - 4) - 0.1f, 0, -0.3f));
    // The markers follow the scene manager's balls, so its list is rebuilt after the table has
    // gained four.
    SceneObjectManager::Instance()->InitBalls();
    EventBus::Send(UIEvent::ShowCleanRandomBall);
    EXPECT_EQ(markers->tips.size(), 7u);
    EventBus::Send(UIEvent::HideCleanRandomBall);
    for (int n = 4; n <= 5; ++n) SceneObjectManager::Instance()->RemoveBall(SceneObjectManager::Instance()->GetNormalBallByNumber(n), true);
    EventBus::Send(UIEvent::ShowCleanRandomBall);
    // Five balls remain but seven markers exist: five are shown again and two stay hidden as
    // spares.
    ASSERT_EQ(markers->tips.size(), 7u) << "the same markers";
    int shown = 0;
    for (const Ref<GameObject>& m : markers->tips) shown += m->activeSelf();
    EXPECT_EQ(shown, 5);
}

TEST_F(PropScreen, RemovalPickupPopsTheHandUpBesideIt) {
    auto* hand = Find<GameCleanBallHand>();
    ASSERT_NE(hand, nullptr);
    // A bare object with a SceneProp stands for the pickup, as the hand needs only its place on
    // the table here.
    GameObject* go = GameObject::Create("Pickup");
    go->transform()->SetPosition(Vector3(0.9f, 0, 0.45f));
    auto* pickup = go->AddComponent<SceneProp>();
    EventBus::Send(UIEvent::ShowCleanBallHead, pickup);
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_TRUE(hand->openHand->activeSelf());
    // Waits out the pop and a little more, so that position and scale are read at rest.
    Seconds(hand->popTime + 0.1f);
    auto* rect = static_cast<RectTransform*>(hand->transform());
    // The resting place is the pickup's point on the canvas, shifted by the hand's own offset.
    const Vector2 at = ScreenMath::WorldToCanvasPosition(go->transform()->position()) + hand->offset;
    EXPECT_NEAR(rect->anchoredPosition().x, at.x, 1.0f);
    EXPECT_NEAR(rect->anchoredPosition().y, at.y, 1.0f);
    EXPECT_NEAR(rect->localScale().x, 1.0f, 1e-3f);
}
