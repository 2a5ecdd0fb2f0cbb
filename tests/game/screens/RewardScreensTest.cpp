// The star counter and its fly-in, the more-stars video, the award dialog and the new-cue choice.
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/events/EventBus.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/items/ItemManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigManager.h"
#include "screens/game/GamePanel.h"
#include "screens/rewards/GoldPanels.h"
#include "screens/rewards/ItemAwardPanel.h"
#include "screens/rewards/NewPoolCueSelect.h"
#include "tests/game/screens/LevelScreenFixture.h"

namespace {

// Checks how stars and cues are paid out and shown: the reward video, the award dialog, the
// counter that stars fly into, and the choice offered for a new cue. The tests open a panel or
// start a level, click parts found by their path, and compare the shown text with the inventory
// and the saved record. Record() hands out the live record, so a test can set the number of
// watched videos before it opens the dialog. Payment and display are checked apart, because the
// counter may lag behind the inventory on purpose.
PlayerDataManager::PlayerData& Record() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }
int Gold() { return ItemManager::Instance()->GetItemCount("gold"); }
// A missing part yields "<missing>", which matches no expected text, so the comparison fails with
// a readable message instead of a crash.
std::string TextOf(Transform* t) { return t ? t->gameObject()->GetComponent<Text>()->text() : "<missing>"; }
// Asks for the whole hierarchy, so a part under a hidden parent counts as not shown, and so does a
// missing one.
bool Active(Transform* t) { return t && t->gameObject()->activeInHierarchy(); }

using Rewards = LevelScreenTest;

TEST_F(Rewards, TheVideoPaysTenMoreEachTimeUpToAHundred) {
    struct Case {
        int watched, reward;
    } cases[] = {{0, 10}, {1, 20}, {4, 50}, {9, 100}, {10, 100}, {25, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watched);
        // Written before the dialog opens, since the dialog takes its reward from this count.
        Record().getMoreGoldCount = c.watched;
        UIManager::Instance()->Open<MoreGoldPanel>();
        Frames(20);
        EXPECT_EQ(Panel<MoreGoldPanel>()->goldNum, c.reward);
        EXPECT_EQ(TextOf(Part<MoreGoldPanel>("Frame/Reward/Count")), "x" + std::to_string(c.reward));
        // Closed in each round, so that the next case opens a fresh dialog with its own count.
        UIManager::Instance()->Close<MoreGoldPanel>(false, false);
        Frames(2);
    }
}

TEST_F(Rewards, AWatchedVideoPaysOnceWithTheAwardDialog) {
    // One video already watched makes this one worth 20.
    Record().getMoreGoldCount = 1;
    const int before = Gold();
    UIManager::Instance()->Open<MoreGoldPanel>();
    Frames(20);
    EXPECT_TRUE(Photograph("screen_more_stars"));
    ClickOn(Part<MoreGoldPanel>("Frame/Video"));
    ClickOn(Part<MoreGoldPanel>("Frame/Video"));  // pressed again while the video plays
    Seconds(1.0f);
    EXPECT_EQ(Panel<MoreGoldPanel>(), nullptr);
    // Two presses but one payment: 20 stars, not 40, and the count below goes from 1 to 2.
    EXPECT_EQ(Gold(), before + 20);
    EXPECT_EQ(Record().getMoreGoldCount, 2);
    ASSERT_NE(Panel<ItemAwardPanel>(), nullptr) << "the award dialog shows the stars";
    EXPECT_EQ(TextOf(Part<ItemAwardPanel>("Frame/Cells/Cell1/Item/Count")), "x20");
    EXPECT_TRUE(Photograph("screen_item_award"));
}

TEST_F(Rewards, AFailedVideoPaysNothingAndOneEndingAfterTheDialogClosedPaysOnce) {
    TarvoSdk::settings().rewarded = TarvoSdk::AdState::Failing;
    const int before = Gold();
    UIManager::Instance()->Open<MoreGoldPanel>();
    Frames(20);
    ClickOn(Part<MoreGoldPanel>("Frame/Video"));
    Seconds(1.0f);
    // After a failure the dialog stays open, so the player can try again from the same place.
    EXPECT_NE(Panel<MoreGoldPanel>(), nullptr);
    EXPECT_EQ(Gold(), before);

    // The same dialog is used again, now with a video that plays to its end.
    TarvoSdk::settings().rewarded = TarvoSdk::AdState::Ready;
    ClickOn(Part<MoreGoldPanel>("Frame/Video"));
    // Closes the dialog while the video plays, so the payment may not depend on the panel still
    // being there.
    ClickOn(Part<MoreGoldPanel>("Frame/Close"));
    Seconds(1.0f);
    // 10 is the price of the first video, so the failed attempt did not raise the count.
    EXPECT_EQ(Gold(), before + 10);
    EXPECT_EQ(Record().getMoreGoldCount, 1);
}

TEST_F(Rewards, ATappedCounterOpensTheMoreStarsDialog) {
    Play("4");
    Transform* counter = Part<GamePanel>("GoldSlot/GoldCounter");
    ASSERT_NE(counter, nullptr);
    // The counter rests outside its place until stars arrive. Showing zero stars brings it in
    // without paying anything, and the wait lets the slide finish before the click.
    counter->gameObject()->GetComponent<CommonGoldPanel>()->ShowStars(Vector3(), 0);  // slides it in
    Seconds(1.2f);
    ClickOn(counter);
    Frames(10);
    EXPECT_NE(Panel<MoreGoldPanel>(), nullptr);
}

// Three table stars with ten in the inventory: the counter slides in, counts 11, 12, 13 as the
// stars land, adds their score and slides out again.
TEST_F(Rewards, TableStarsFlyIntoTheCounterAndCountUp) {
    Play("4");
    // Adds the difference, which may be negative, so the count is 10 whatever the player had.
    ItemManager::Instance()->AddItemCount("gold", 10 - Gold());
    Frames(2);
    auto* counter = Part<GamePanel>("GoldSlot/GoldCounter")->gameObject()->GetComponent<CommonGoldPanel>();
    auto* rect = static_cast<RectTransform*>(counter->transform());
    // Kept to check at the end that the counter returns to the very place it left.
    const float hidden = rect->anchoredPosition().x;
    EXPECT_EQ(TextOf(Part<GamePanel>("GoldSlot/GoldCounter/Count")), "10");
    const int score = GlobalValue::Score();
    // From here the inventory holds 13 while the label must stay at 10 until the first star lands.
    ItemManager::Instance()->AddItemCount("gold", 3);  // the pickup pays first
    EventBus::Send(GameEventEnum::GetScenePropStar, Vector3(0, 0, 0), 3);
    Frames(1);
    EXPECT_TRUE(counter->isShowAnim);
    EXPECT_EQ(TextOf(Part<GamePanel>("GoldSlot/GoldCounter/Count")), "10");
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0) << "slid in";
    // Adding nothing still reports a change. If the label were redrawn from the inventory now, it
    // would jump to 13 before the stars arrive.
    ItemManager::Instance()->AddItemCount("gold", 0);  // an inventory change does not redraw meanwhile
    std::vector<std::string> shown;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        const std::string now = TextOf(Part<GamePanel>("GoldSlot/GoldCounter/Count"));
        // Keeps a text only when it differs from the last, so 120 frames shrink to the sequence of
        // values shown, and a skipped or repeated step would show up in it.
        if (shown.empty() || shown.back() != now) shown.push_back(now);
        if (i == 20) EXPECT_TRUE(Photograph("screen_game_star_flight"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "11", "12", "13"}));
    const int each = ConfigManager::Instance()->globalConfig()->globalSetting.ScenePropStarScore;
    // Each star adds the configured score once, three in all.
    EXPECT_EQ(GlobalValue::Score(), score + 3 * each);
    Seconds(2.5f);
    EXPECT_FALSE(counter->isShowAnim);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, hidden) << "slid out";
}

TEST_F(Rewards, TheAwardDialogFillsItsCellsByItemType) {
    using Items = std::vector<ItemData>;
    struct Case {
        const char* name;
        Items items;
        int shown;
        const char* first;  // what the first cell shows: "item", "fragment" or "cue"
    } cases[] = {
        {"one item", {{"gold", 5}}, 1, "item"},
        {"a fragment", {{"frag_cue2", 10}}, 1, "fragment"},
        {"a cue", {{"cue3", 1}}, 1, "cue"},
        {"more than the cells", {{"gold", 1}, {"doubleGold", 2}, {"moveStepProp", 3}, {"clearBallProp", 4}, {"extendLineProp", 5}}, 4, "item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel accepts either a single item or a list, and both ways of opening it are
        // covered here.
        if (c.items.size() == 1) UIManager::Instance()->Open<ItemAwardPanel>({c.items.front()});
        else UIManager::Instance()->Open<ItemAwardPanel>({c.items});
        Frames(20);
        int shown = 0;
        // Adds one for each visible cell. Five items still give 4, as the dialog has four cells.
        for (int i = 1; i <= 4; ++i) shown += Active(Part<ItemAwardPanel>("Frame/Cells/Cell" + std::to_string(i)));
        EXPECT_EQ(shown, c.shown);
        const std::string kind = c.first;
        // Exactly one of the three views may be in use, so the other two are checked to be off as
        // well.
        EXPECT_EQ(Active(Part<ItemAwardPanel>("Frame/Cells/Cell1/Item")), kind == "item");
        EXPECT_EQ(Active(Part<ItemAwardPanel>("Frame/Cells/Cell1/Fragment")), kind == "fragment");
        Transform* cue = Part<ItemAwardPanel>("Frame/Cells/Cell1/Cue");
        // A cue is shown as a model placed under this part, so its child count tells whether one
        // was made.
        EXPECT_EQ(cue->childCount(), kind == "cue" ? 1 : 0);
        const std::string count = "x" + std::to_string(c.items.front().count);
        if (kind == "item") EXPECT_EQ(TextOf(Part<ItemAwardPanel>("Frame/Cells/Cell1/Item/Count")), count);
        if (kind == "fragment") EXPECT_EQ(TextOf(Part<ItemAwardPanel>("Frame/Cells/Cell1/Fragment/Count")), count);
        if (kind == "cue") {
            // The angle is read twice, half a second apart, to see that the model keeps turning.
            const float before = cue->GetChild(0)->localEulerAngles().z;
            Seconds(0.5f);
            EXPECT_NE(cue->GetChild(0)->localEulerAngles().z, before) << "the model turns";
        }
        ClickOn(Part<ItemAwardPanel>("Frame/Claim"));
        Frames(20);
        EXPECT_EQ(Panel<ItemAwardPanel>(), nullptr);
    }
}

// Starts each test with a cue to offer: cue3 is owned and marked as new while cue1 is equipped.
// Tear-down clears the mark so that a later level does not open the choice again.
class NewCue : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ItemManager::Instance()->AddItemCount("cue3", 1);
        PoolCueManager::Instance()->SetEquip("cue1");
        PoolCueManager::Instance()->SetNewPoolCueID("cue3");
    }
    void TearDown() override {
        PoolCueManager::Instance()->SetNewPoolCueID("");
        LevelScreenTest::TearDown();
    }
};

TEST_F(NewCue, TheNextLevelOffersItPausedAndClosingEquipsThePick) {
    struct Case {
        // Null means that only Confirm is pressed, which must keep the preselected new cue.
        const char* press;  // a card, or nothing
        const char* equipped;
    } cases[] = {{nullptr, "cue3"}, {"Frame/Cards/Equipped", "cue1"}, {"Frame/Cards/New", "cue3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press ? c.press : "untouched");
        // Set again for each case, because confirming clears the new mark and may have equipped
        // cue3.
        PoolCueManager::Instance()->SetEquip("cue1");
        PoolCueManager::Instance()->SetNewPoolCueID("cue3");
        Play("4");
        Frames(20);
        ASSERT_NE(Panel<NewPoolCueSelect>(), nullptr);
        // The level waits behind the choice and runs again only after Confirm.
        EXPECT_FALSE(game()->IsRunning);
        EXPECT_TRUE(Active(Part<NewPoolCueSelect>("Frame/Cards/New/Picked")));
        EXPECT_FALSE(Active(Part<NewPoolCueSelect>("Frame/Cards/Equipped/Picked")));
        if (!c.press) EXPECT_TRUE(Photograph("screen_new_cue"));
        if (c.press) ClickOn(Part<NewPoolCueSelect>(c.press));
        ClickOn(Part<NewPoolCueSelect>("Frame/Confirm"));
        Frames(20);
        EXPECT_EQ(Panel<NewPoolCueSelect>(), nullptr);
        EXPECT_EQ(PoolCueManager::Instance()->GetEquipPoolCueID(), c.equipped);
        // With the mark cleared, the same cue is not offered a second time.
        EXPECT_EQ(PoolCueManager::Instance()->GetNewPoolCueID(), "");
        EXPECT_TRUE(game()->IsRunning);
        // Leaves the level, so that the next case starts it afresh and meets the choice again.
        GameSceneManager::Instance()->GameToHomeScene();
        Frames(10);
    }
}

}  // namespace
