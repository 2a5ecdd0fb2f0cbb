// The game screen's tips on the shipped screen asset: the finger hints as state machines driven
// by the aim, the pointer and the round, the special-ball card queue, the result banners and the
// reward icon.
#include <string>
#include <vector>

#include "balls/Ball.h"
#include "balls/controls/AimingControls.h"
#include "engine/anim/Animation.h"
#include "engine/assets/Sprite.h"
#include "engine/events/EventBus.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/game/GameManager.h"
#include "framework/state/GlobalValue.h"
#include "screens/game/GamePanel.h"
#include "screens/game/GamePanelFingerTips.h"
#include "screens/game/GamePanelTips.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace Billiard;

namespace {

// One step of a finger script: the aim during it, what happens, and whether the finger shows after.
struct FingerStep {
    // Wait is the one step that uses seconds. The others send an event and play no frame, so the
    // finger must react inside the event itself.
    enum Op { Wait, PressControl, ReleaseControl, PrepareRound } op;
    float seconds;
    bool aimed;
    float angle;
    bool fingerOn;
    const char* what;
};

// Opens the game screen and replaces the aim source of both finger tips with two plain fields, so
// a test can steer the fingers without a cue or balls.
class GameTips : public ShippedScreenTest {
protected:
    void TearDown() override {
        GlobalValue::OnGameStart();
        ShippedScreenTest::TearDown();
    }
    // Opens the game screen on `level`; the fingers ask `aim` in place of a cue.
    void Open(const std::string& level) {
        GlobalValue::OnGameStart();
        GlobalValue::SetCurLevelID(level);
        UIManager::Instance()->Open<GamePanel>();
        panel = UIManager::Instance()->GetPanel<GamePanel>();
        ASSERT_NE(panel, nullptr);
        force = panel->GetComponentInChildren<GamePanelChangeForceTip>(true);
        wheel = panel->GetComponentInChildren<GamePanelScrollAngleTip>(true);
        ASSERT_NE(force, nullptr);
        ASSERT_NE(wheel, nullptr);
        // The query reads the fixture's fields each time it is called, so a later change to aimed
        // or aimAngle takes effect without installing it again. It captures this and is valid only
        // while the fixture lives.
        const AimQuery query = [this](float& angle) {
            angle = aimAngle;
            return aimed;
        };
        force->aimQuery = wheel->aimQuery = query;
        Frame();
    }
    // The finger counts as visible only if its image is enabled and its object and all parents are
    // active; a null finger counts as hidden.
    static bool FingerOn(const Image* finger) { return finger && finger->enabled() && finger->gameObject()->activeInHierarchy(); }
    // Adding a half rounds to the nearest frame, so a product that lands just under 54 still plays
    // 54 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Sets the aim for the step and plays it; `press` and `release` are the control's pointer events.
    void Play(const FingerStep& s, UIEvent press, UIEvent release) {
        // The aim is set before the step acts, so an event handler that asks for it gets this
        // step's answer.
        aimed = s.aimed;
        aimAngle = s.angle;
        switch (s.op) {
            case FingerStep::Wait: Seconds(s.seconds); break;
            case FingerStep::PressControl: EventBus::Send(press); break;
            case FingerStep::ReleaseControl: EventBus::Send(release); break;
            case FingerStep::PrepareRound: EventBus::Send(GameEventEnum::PrepareRound); break;
        }
    }
    // Steps until `finger` shows, up to five seconds.
    bool ShowFinger(const Image* finger) {
        // Returns on the first frame the finger shows, so the waits that follow in a test are
        // measured from the start of the finger's clip.
        for (int i = 0; i < 300 && !FingerOn(finger); ++i) Frame();
        return FingerOn(finger);
    }

    GamePanel* panel = nullptr;
    GamePanelChangeForceTip* force = nullptr;
    GamePanelScrollAngleTip* wheel = nullptr;
    bool aimed = false;
    float aimAngle = 0;
};


TEST_F(GameTips, ForceBarFingerOnTheTutorialLevel) {
    Open("0");
    ASSERT_TRUE(force->gameObject()->activeInHierarchy());
    // The steps run on one screen and each starts from the state the last one left, so their order
    // matters. The waits bracket the one second delay: 0.9 s is too short, 1.1 s is enough. After
    // the aim is lost, 0.8 s must show nothing, which proves that the timer went back to zero.
    const FingerStep script[] = {
        {FingerStep::Wait, 0.5f, false, 0, false, "not aimed: nothing"},
        {FingerStep::Wait, 0.9f, true, 0, false, "aimed, under a second"},
        {FingerStep::Wait, 0.2f, true, 0, true, "aimed for a second"},
        {FingerStep::PressControl, 0, true, 0, false, "pressing the bar hides it at once"},
        {FingerStep::Wait, 1.5f, true, 0, false, "stays hidden while held"},
        {FingerStep::ReleaseControl, 0, true, 0, true, "releasing shows it again at once"},
        {FingerStep::Wait, 0.1f, false, 0, false, "the aim is lost"},
        {FingerStep::Wait, 0.8f, true, 0, false, "aimed again: the delay starts over"},
        {FingerStep::Wait, 0.3f, true, 0, true, "and runs out"},
        {FingerStep::PrepareRound, 0, true, 0, false, "a new round hides it"},
    };
    for (const FingerStep& s : script) {
        Play(s, UIEvent::PointerDownKickForceView, UIEvent::PointerUpKickForceView);
        EXPECT_EQ(FingerOn(force->finger.get()), s.fingerOn) << s.what;
    }
}

TEST_F(GameTips, ForceBarFingerBelongsToTheTutorialLevelOnly) {
    Open("1");
    aimed = true;
    // Two seconds is twice the delay on the tutorial level, so a finger that was merely late would
    // show.
    Seconds(2);
    EXPECT_FALSE(force->gameObject()->activeSelf());
    EXPECT_FALSE(FingerOn(force->finger.get()));
}

TEST_F(GameTips, ForceBarFingerPullsTheBarDuringItsDragAndLetsItDrain) {
    Open("0");
    GameManager::Instance()->SetState(GameState::AimBall);
    aimed = true;
    // Starts the bar empty, so any force seen later was put there by the finger.
    GlobalValue::PoolCueForcePercent = 0;
    ASSERT_TRUE(ShowFinger(force->finger.get()));
    // The clip presses the bar's head for 0.35 s, pulls 300 px in one second, then lets go at 1.4 s.
    Seconds(0.3f);
    // 0.3 s into the clip the finger is still pressing, so the bar must not have moved.
    EXPECT_FALSE(force->isScroll);
    EXPECT_EQ(GlobalValue::PoolCueForcePercent, 0);
    float peak = 0;
    // These 60 frames run from 0.3 s to 1.3 s, across nearly the whole pull. The highest value is
    // kept, so the check does not depend on which frame reaches it.
    for (int i = 0; i < 60; ++i) {
        Frame();
        peak = std::max(peak, GlobalValue::PoolCueForcePercent);
    }
    EXPECT_TRUE(force->isScroll);
    EXPECT_TRUE(Photograph("game_tip_force_finger"));
    EXPECT_GT(peak, 0.6f) << "the bar follows the finger toward maxForcePercent";
    EXPECT_LE(peak, force->maxForcePercent + 0.01f);
    Seconds(0.2f);
    // At 1.5 s the finger let go 0.1 s ago.
    EXPECT_FALSE(force->isScroll) << "the drag phase ended";
    const float released = GlobalValue::PoolCueForcePercent;
    Seconds(0.3f);
    // Compared with the value at 1.5 s and not with zero, since the bar needs only to be falling
    // by 1.8 s.
    EXPECT_LT(GlobalValue::PoolCueForcePercent, released) << "the bar drains";
    // The test put the shared GameManager into AimBall, and this fixture's TearDown does not
    // change the state back.
    GameManager::Instance()->SetState(GameState::PrepareScene);
}

struct WheelCase {
    const char* level;
    float delay;  // seconds until the finger shows; < 0: never
};

TEST_F(GameTips, WheelFingerWaitsByLevel) {
    for (const WheelCase c : {WheelCase{"1", 1}, WheelCase{"2", 1}, WheelCase{"3", 3}, WheelCase{"10", 3},
                              WheelCase{"11", -1}}) {
        SCOPED_TRACE(std::string("level ") + c.level);
        // Each case needs a new screen whose delay starts at zero; two frames let the old one go
        // first.
        UIManager::Instance()->Close<GamePanel>();
        Frames(2);
        aimed = false;
        // A turn other than zero while not aimed is what calls for the wheel finger, the opposite
        // of the force bar's finger, which waits for an aimed shot.
        aimAngle = 0.4f;
        Open(c.level);
        if (c.delay < 0) {
            // Five seconds is longer than the longest delay in the table, so here the tip is
            // really off and not just waiting.
            Seconds(5);
            EXPECT_FALSE(wheel->gameObject()->activeSelf());
            continue;
        }
        // Looks 0.1 s before and 0.1 s after the delay: for level 3 at 2.9 s and at 3.1 s.
        Seconds(c.delay - 0.1f);
        EXPECT_FALSE(FingerOn(wheel->finger.get()));
        Seconds(0.2f);
        EXPECT_TRUE(FingerOn(wheel->finger.get()));
    }
}

TEST_F(GameTips, WheelFingerFollowsTheSignOfTheTurn) {
    Open("2");
    Animation* anim = wheel->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    // A negative angle plays the up clip and a positive one the down clip; being aimed or a zero
    // angle hides the finger. Changing sides swaps the clip without a new delay, but coming back
    // from an aimed shot waits the full second again.
    const FingerStep script[] = {
        {FingerStep::Wait, 1.1f, false, -0.3f, true, "a turn to the negative side rolls up"},
        {FingerStep::Wait, 0.2f, false, -0.1f, true, "the same side keeps its clip going"},
        {FingerStep::Wait, 0.1f, false, 0.2f, true, "the other side rolls down"},
        {FingerStep::Wait, 0.1f, true, 0.2f, false, "aimed at a pot: hidden"},
        {FingerStep::Wait, 1.1f, false, 0.2f, true, "off the pot again, after the delay"},
        {FingerStep::PressControl, 0, false, 0.2f, false, "pressing the wheel hides it"},
        {FingerStep::ReleaseControl, 0, false, 0.2f, true, "releasing shows it"},
        {FingerStep::Wait, 0.1f, false, 0, false, "no better shot: hidden"},
    };
    // Runs parallel to the script, one entry per step, so a step added there needs one here. An
    // empty name means that no clip is current.
    const char* expectedClip[] = {"FingerWheelUp", "FingerWheelUp", "FingerWheelDown", "", "FingerWheelDown",
                                  "", "FingerWheelDown", ""};
    float upTime = 0;
    for (size_t i = 0; i < std::size(script); ++i) {
        const FingerStep& s = script[i];
        Play(s, UIEvent::PointerDownKickAngleView, UIEvent::PointerUpKickAngleView);
        EXPECT_EQ(FingerOn(wheel->finger.get()), s.fingerOn) << s.what;
        EXPECT_EQ(wheel->curAnimName, expectedClip[i]) << s.what;
        if (*expectedClip[i]) {
            EXPECT_TRUE(anim->IsPlaying(expectedClip[i])) << s.what;
        }
        // Remembers how far the up clip has run, about 0.1 s after the one second delay, to
        // compare with the next step.
        if (i == 0) upTime = anim->GetState("FingerWheelUp")->time;
        if (i == 1) {
            // The second step lasts 0.2 s. A clip that goes on gains about that much, while one
            // restarted from zero would end near 0.2 s and miss 0.1 + 0.15 = 0.25 s.
            EXPECT_GT(anim->GetState("FingerWheelUp")->time, upTime + 0.15f) << s.what;
        }
    }
}

TEST_F(GameTips, WheelFingerRollsTheWheelDuringItsDragOnly) {
    Open("2");
    auto* view = panel->GetComponentInChildren<GameScrollDirView>();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->items.empty());
    // Reads the position anew on each call; the first item stands for the whole wheel.
    auto itemY = [&] { return view->items[0]->anchoredPosition().y; };
    const float rest = itemY();
    aimAngle = -0.3f;
    ASSERT_TRUE(ShowFinger(wheel->finger.get()));
    // The clip rests 0.3 s, rolls 120 px until 1.25 s, and jumps back at 1.5 s.
    Seconds(0.2f);
    // Exact equality is meant: at 0.2 s the finger is still resting, so the wheel may not have
    // moved at all.
    EXPECT_EQ(itemY(), rest) << "before the drag phase";
    Seconds(0.6f);
    // 0.8 s into the clip lies inside the roll.
    EXPECT_TRUE(wheel->isScroll);
    EXPECT_TRUE(Photograph("game_tip_wheel_finger"));
    EXPECT_GT(itemY(), rest) << "the finger rolls the wheel up";
    Seconds(0.6f);
    // 1.4 s is past the end of the roll at 1.25 s.
    EXPECT_FALSE(wheel->isScroll);
    const float after = itemY();
    Seconds(0.3f);
    // By 1.7 s the finger has jumped back to its start. If the wheel still followed it, the item
    // would have moved down again.
    EXPECT_EQ(itemY(), after) << "the jump back does not roll it";
}

// Adds the card view for special balls to the game screen, with helpers that report which card is
// up and for how long.
class BlockCards : public GameTips {
protected:
    void SetUp() override {
        GameTips::SetUp();
        Open("5");
        view = panel->GetComponentInChildren<GamePanelBlockTipView>(true);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->tips.size(), 8u);
    }
    // Gives the shown card's place counted from 1, which matches the number in the ball kind's
    // name: BlockBall5 is card 5. Zero means no card; testing card as well keeps an empty slot
    // from matching when nothing is shown.
    int Shown() const {
        const GameObject* card = view->ShownCard();
        for (size_t i = 0; i < view->tips.size(); ++i)
            if (view->tips[i].get() == card && card) return static_cast<int>(i) + 1;
        return 0;
    }
    // The kinds shown over `seconds`, with how long each stayed up.
    std::vector<std::pair<int, float>> Watch(float seconds) {
        std::vector<std::pair<int, float>> seen;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            const int k = Shown();
            // A new entry starts only when the kind differs from the last one. Frames without a
            // card are skipped, so the same kind shown twice in a row adds to one entry and
            // appears as a longer time.
            if (k && (seen.empty() || seen.back().first != k)) seen.push_back({k, 0});
            if (k) seen.back().second += 1.0f / 60.0f;
            Frame();
        }
        return seen;
    }
    GamePanelBlockTipView* view = nullptr;
};

TEST_F(BlockCards, QueuedKindsShowOneAfterAnotherEachOnce) {
    // A card keeps its place for its clip and the gap after it, so this is the time from one card
    // to the next.
    const float slot = view->anim->clip->length + GamePanelBlockTipView::kGapSeconds;
    for (BlockBallType k : {BlockBallType::BlockBall3_SPLICE, BlockBallType::BlockBall6_GLODFLY,
                            BlockBallType::BlockBall3_SPLICE, BlockBallType::BlockBall8_SOIL})
        EventBus::Send(UIEvent::ShowBlockTip, k);
    // Time for four cards and a second more, so a wrongly repeated third kind would be seen.
    const auto seen = Watch(4 * slot + 1);
    ASSERT_EQ(seen.size(), 3u) << "three kinds, the repeated one once";
    const int order[] = {3, 6, 8};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].first, order[i]);
        // The tolerance is three frames at 60 a second.
        EXPECT_NEAR(seen[i].second, slot, 0.05f) << "each for its clip and the gap";
    }
    EXPECT_FALSE(view->isPlay);
    EventBus::Send(UIEvent::ShowBlockTip, BlockBallType::BlockBall6_GLODFLY);
    // The kind was shown earlier in this test, so sending it again when the queue is empty must
    // not bring its card back.
    EXPECT_TRUE(Watch(slot).empty()) << "a kind once introduced stays introduced";
}

TEST_F(BlockCards, AKindWithoutACardLeavesTheQueueFree) {
    EventBus::Send(UIEvent::ShowBlockTip, BlockBallType::None);
    // If this kind were taken as playing, there would be no card whose end could free the queue,
    // and the next kind would never show.
    EXPECT_FALSE(view->isPlay);
    EventBus::Send(UIEvent::ShowBlockTip, BlockBallType::BlockBall4_BLACKHOLE);
    Frame();
    EXPECT_EQ(Shown(), 4);
}

TEST_F(BlockCards, HidingTheScreenMidCardShowsThatCardAgainWhenBack) {
    EventBus::Send(UIEvent::ShowBlockTip, BlockBallType::BlockBall5_WALKMAN);
    EventBus::Send(UIEvent::ShowBlockTip, BlockBallType::BlockBall7_SLIVERFLY);
    // One second in, the first card is still up and the second kind is waiting.
    Seconds(1);
    ASSERT_EQ(Shown(), 5);
    EXPECT_TRUE(Photograph("game_tip_block_card"));
    view->gameObject()->SetActive(false);
    Frames(3);
    // Hiding has to clear the playing flag, or the view would still count as busy when it comes
    // back and start no card.
    EXPECT_FALSE(view->isPlay);
    view->gameObject()->SetActive(true);
    // Long enough for both cards from their beginning. The interrupted card must come first, and
    // the waiting one must not be lost.
    const auto seen = Watch(2 * (view->anim->clip->length + GamePanelBlockTipView::kGapSeconds) + 0.5f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 5);
    EXPECT_EQ(seen[1].first, 7);
}

TEST_F(GameTips, ResultBannersShowOnTheirEvents) {
    Open("5");
    auto* success = panel->GetComponentInChildren<GamePanelSuccessTip>(true);
    auto* allClear = panel->GetComponentInChildren<GamePanelAllClearTip>(true);
    auto* failure = panel->GetComponentInChildren<GamePanelFailureTip>(true);
    ASSERT_TRUE(success && allClear && failure);
    auto shown = [&] {
        // The flags stand for success, all clear and failure, in that order.
        return std::vector<bool>{success->gameObject()->activeSelf(), allClear->gameObject()->activeSelf(),
                                 failure->gameObject()->activeSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "hidden at start";
    EventBus::Send(UIEvent::ShowGameFailAnim);
    Frame();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(failure->anim && failure->anim->isPlaying());
    EventBus::Send(UIEvent::HideGameFailAnim);
    // No frame is played after the hide event, so the banner must go at once.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EventBus::Send(UIEvent::ShowGameAllClearAnim);
    EventBus::Send(UIEvent::ShowGameSuccessAnim);
    // Both win banners are sent together and must still be up after two seconds, neither replacing
    // the other.
    Seconds(2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false})) << "the win banners stay";
    EXPECT_TRUE(Photograph("game_tip_result_banners"));
}

// The screen shows a frame before its tips hide themselves: none of them may be seen in it.
TEST_F(GameTips, NoTipShowsOnTheScreensFirstFrame) {
    // The fixture's Open is not used because it plays a frame; here the screen is examined as it
    // is straight after opening.
    UIManager::Instance()->Open<GamePanel>();
    panel = UIManager::Instance()->GetPanel<GamePanel>();
    ASSERT_NE(panel, nullptr);
    // A component is unseen if its object or any parent is inactive, or if a CanvasGroup on the
    // way up to the root has zero alpha. Either way of hiding is accepted.
    auto seen = [](const Component* c) {
        if (!c->gameObject()->activeInHierarchy()) return false;
        for (const Transform* t = c->transform(); t; t = t->parent())
            if (const auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->alpha <= 0) return false;
        return true;
    };
    std::vector<const Component*> tips;
    for (const Component* c : panel->GetComponentsInChildren<GamePanelResultTip>(true)) tips.push_back(c);
    tips.push_back(panel->GetComponentInChildren<GamePanelBlockTipView>(true));
    tips.push_back(panel->GetComponentInChildren<GamePanelReweadView>(true));
    const auto* immune = panel->GetComponentInChildren<GamePanelImmuneTips>(true);
    ASSERT_TRUE(immune && immune->tip);
    // The marker is held as an object, not a component, so its transform takes its place in the
    // list.
    tips.push_back(immune->tip->transform());
    for (const Component* c : tips) {
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(seen(c)) << c->gameObject()->name();
    }
}

TEST_F(GameTips, TheImmuneBallGetsOneMarker) {
    Open("12");
    auto* view = panel->GetComponentInChildren<GamePanelImmuneTips>(true);
    ASSERT_NE(view, nullptr);
    // The name decides which ball is immune, so it is set before the balls are announced.
    GlobalValue::ImmuneBallName = "BlockBall1";
    Ref<Ball> immune = GameObject::Create("BlockBall1")->AddComponent<Ball>();
    Ref<Ball> other = GameObject::Create("BlockBall8")->AddComponent<Ball>();
    // The view may already have children, so the marker is counted as a difference.
    const int before = view->transform()->childCount();
    EventBus::Send(GameEventEnum::BallAddTable, other.get());
    EventBus::Send(GameEventEnum::BallAddTable, immune.get());
    // The same ball is announced twice on purpose; the second event must not add another marker.
    EventBus::Send(GameEventEnum::BallAddTable, immune.get());
    Frame();
    EXPECT_FALSE(other->uiView);
    ASSERT_TRUE(immune->uiView);
    EXPECT_TRUE(immune->uiView->gameObject()->activeInHierarchy());
    EXPECT_EQ(immune->uiView->parent(), view->transform());
    EXPECT_EQ(view->transform()->childCount(), before + 1) << "one marker per ball";
    // This name is global and would mark a ball in a later test, so it is cleared here.
    GlobalValue::ImmuneBallName.clear();
    Object::Destroy(immune->gameObject());
    Object::Destroy(other->gameObject());
}

TEST_F(GameTips, RewardIconShowsOnlyRewardsTheItemTableKnows) {
    Open("5");
    auto* reward = panel->GetComponentInChildren<GamePanelReweadView>(true);
    ASSERT_NE(reward, nullptr);
    // Holding the old sprite keeps it alive, so a new sprite cannot turn up at the same address
    // and look unchanged.
    const std::shared_ptr<Sprite> before = reward->icon->sprite;
    EventBus::Send(UIEvent::ShowGameReward, ItemData("no_such_item", 1));
    Frame();
    // An item missing from the table must leave both the icon and the clip alone, so the tip never
    // plays with an old picture.
    EXPECT_EQ(reward->icon->sprite, before);
    EXPECT_FALSE(reward->anim->isPlaying());
    EventBus::Send(UIEvent::ShowGameReward, ItemData("moveStepProp", 1));
    Frame();
    ASSERT_NE(reward->icon->sprite, nullptr);
    // A known item must bring its own sprite and start the clip, which shows that the refusal
    // before did not block the view.
    EXPECT_NE(reward->icon->sprite, before);
    EXPECT_TRUE(reward->anim->isPlaying());
}

}  // namespace
