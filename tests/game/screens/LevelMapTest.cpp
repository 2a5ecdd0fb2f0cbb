// The level map on its shipped asset: node looks from the record, the ring of pages, the
// after-win star animation and the lighting of the next node, and choosing a level.
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/state/GlobalValue.h"
#include "screens/home/HomePanel.h"
#include "screens/levelmap/LevelMapPanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

// The map takes its looks from the player's record and its after-win show from three GlobalValue
// fields, so the tests fill both in before Open(). Node indices start at 0 and level IDs at 1.
class LevelMap : public ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        // The map is over the menus: a level played by an earlier test is not running here.
        GlobalValue::InGameScene = false;
        GlobalValue::IsFirstPass = false;
        GlobalValue::ShowLevelStarAnim = false;
        GlobalValue::PreLevelID = 0;
    }
    // A test that ends before the map has used up the win flags would otherwise pass its win on to
    // the next test.
    void TearDown() override {
        GlobalValue::IsFirstPass = false;
        GlobalValue::ShowLevelStarAnim = false;
        GlobalValue::PreLevelID = 0;
        ShippedScreenTest::TearDown();
    }
    // Gives a reference into the live save data, so writes through it are seen by the screens with
    // no further step.
    static PlayerDataManager::PlayerData& Record() {
        return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    }
    // `passed` levels passed, with these stars.
    static void Passed(int passed, const std::vector<int>& stars = {}) {
        Record().playerMaxLevelID = passed;
        std::map<std::string, int> byLevel;
        // The position in the list gives the level: {2, 4, 1} becomes "1": 2, "2": 4, "3": 1. A
        // passed level beyond the end of the list gets no entry at all, which is not the same as
        // an entry of 0.
        for (size_t i = 0; i < stars.size(); ++i) byLevel[std::to_string(i + 1)] = stars[i];
        Record().playerLevelStars = byLevel;
    }
    LevelMapPanel* Open() {
        UIManager::Instance()->Open<LevelMapPanel>();
        Frames(30);
        return UIManager::Instance()->GetPanel<LevelMapPanel>();
    }
    // The map must be open, as the panel is used without a check. Nodes on switched-off pages are
    // skipped, and null means that no visible node has that index.
    static LevelMapListItem* Node(int index) {
        for (auto* item : UIManager::Instance()->GetPanel<LevelMapPanel>()->GetComponentsInChildren<LevelMapListItem>())
            if (item->index == index && item->gameObject()->activeInHierarchy()) return item;
        return nullptr;
    }
    static bool Shown(LevelMapListItem* item, const char* child) {
        Transform* t = item->baseItem->transform()->Find(child);
        return t && t->gameObject()->activeSelf();
    }
    // Which star display the node shows: 0 for none, else the star count (4 for the all-clear).
    static int StarDisplay(LevelMapListItem* item) {
        int shown = 0;
        // The first display found gives its position plus one. Any further one turns the result
        // into -1, so a node that shows two displays at once matches no expected count.
        for (size_t i = 0; i < item->starItems.size(); ++i)
            if (item->starItems[i]->activeSelf()) shown = shown ? -1 : static_cast<int>(i) + 1;
        return shown;
    }
};

}  // namespace

TEST_F(LevelMap, NodesShowPassedCurrentAndLockedFromTheRecord) {
    Passed(3, {2, 4, 1});
    ASSERT_NE(Open(), nullptr);
    struct Case {
        int index;
        bool finish, current, lock;
        int stars;
    };
    // Passed levels 1 to 3 carry the looks of their stars, level 4 is the current one and level 5
    // is already locked.
    const Case cases[] = {
        {0, true, false, false, 2}, {1, true, false, false, 4}, {2, true, false, false, 1},
        {3, false, true, false, 0}, {4, false, false, true, 0},
    };
    for (const Case& c : cases) {
        LevelMapListItem* node = Node(c.index);
        ASSERT_NE(node, nullptr) << c.index;
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Shown(node, "finish"), c.finish);
        EXPECT_EQ(Shown(node, "current"), c.current);
        EXPECT_EQ(Shown(node, "lock"), c.lock);
        // The star displays are compared just for finished nodes. The 0 given for the other two is
        // not checked.
        if (c.finish) {
            EXPECT_EQ(StarDisplay(node), c.stars);
        }
        EXPECT_EQ(node->title->text(), std::to_string(c.index + 1));
    }
    EXPECT_TRUE(Node(3)->IsTargetLevel());
    EXPECT_FALSE(Node(2)->IsTargetLevel());
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(LevelMap, DataGroupsFollowTheRingOfPages) {
    Passed(0);
    ASSERT_NE(Open(), nullptr);
    auto* list = UIManager::Instance()->GetPanel<LevelMapPanel>()->GetComponentInChildren<LevelMapList>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->uiGroupCount, 4);
    // Taken from the shipped page, so the checks hold for any page size. With 10 nodes, indices 0
    // to 9 are in group 1 and index 10 begins group 2.
    const int perPage = list->itemGroups[0]->itemCount;
    EXPECT_EQ(list->getGroupIDByNodeIndex(-1), 0);
    EXPECT_EQ(list->getGroupIDByNodeIndex(0), 1);
    EXPECT_EQ(list->getGroupIDByNodeIndex(perPage - 1), 1);
    EXPECT_EQ(list->getGroupIDByNodeIndex(perPage), 2);
    // Group 1 is on the first page and the pages repeat in a ring. With four pages, group 4 is on
    // page 3 and group 5 is back on page 0.
    EXPECT_EQ(list->getUIGroupId(1), 0);
    EXPECT_EQ(list->getUIGroupId(list->uiGroupCount), list->uiGroupCount - 1);
    EXPECT_EQ(list->getUIGroupId(list->uiGroupCount + 1), 0);
    // With nothing passed the player scrolls no further than the group after the current one.
    const Vector2 size = list->content->sizeDelta();
    // Two groups wide: the current one and the one after it.
    EXPECT_FLOAT_EQ(size.x, 2 * list->groupWidth);
}

TEST_F(LevelMap, AFirstWinPlaysTheStarsAndLightsTheNextNodeThenTheDialog) {
    // The record already counts the win, so the level just played, 3, is also the highest passed.
    // That is the node whose star animation has to clear the first-pass flag.
    Passed(3, {3, 3, 2});
    GlobalValue::IsFirstPass = true;
    GlobalValue::ShowLevelStarAnim = true;
    GlobalValue::PreLevelID = 3;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(GlobalValue::CurLevelID(), "4") << "the dialog will show the unlocked level";
    EXPECT_FALSE(GlobalValue::IsFirstPass) << "the star animation of the highest passed node cleared it";
    EXPECT_FALSE(GlobalValue::ShowLevelStarAnim);
    // Open() has run 30 frames, by which time the next node may still be opening or already be in
    // its loop, so either clip will do.
    EXPECT_TRUE(Node(3)->anim->IsPlaying("NodeOpen") || Node(3)->anim->IsPlaying("NodeLoopTarget"));
    Frames(90);  // PopTargetPanleDelayTime
    EXPECT_NE(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
}

TEST_F(LevelMap, AFirstPassWithoutStarsStillLightsTheNextNodeAndFreesTheMap) {
    // The level has an entry of 0 stars, so there is no star animation whose end could carry the
    // rest on. The flag, the input mask and the dialog must be dealt with all the same.
    Passed(1, {0});
    GlobalValue::IsFirstPass = true;
    GlobalValue::ShowLevelStarAnim = true;
    GlobalValue::PreLevelID = 1;
    LevelMapPanel* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(GlobalValue::IsFirstPass);
    EXPECT_FALSE(map->inputMask->activeSelf());
    Frames(90);
    EXPECT_NE(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(LevelMap, TheDialogWaitsForTheRateUsDialog) {
    Passed(3, {3, 3, 2});
    GlobalValue::IsFirstPass = true;
    GlobalValue::ShowLevelStarAnim = true;
    GlobalValue::PreLevelID = 3;
    // Opened before the map, so that it is already up when the level dialog falls due.
    UIManager::Instance()->Open<RateUsPanel>();
    ASSERT_NE(Open(), nullptr);
    Frames(90);
    EXPECT_EQ(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
    // The dialog that was held back is remembered in this flag, and closing the rating dialog is
    // what then opens it.
    EXPECT_TRUE(GlobalValue::OpenLevelTargetOnRateClose);
    UIManager::Instance()->GetPanel<RateUsPanel>()->OnCloseClick();
    Frames(30);
    EXPECT_NE(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
}

TEST_F(LevelMap, ClickingANodeOpensTheDialogOrSaysItIsLocked) {
    Passed(2, {3, 1});
    ASSERT_NE(Open(), nullptr);
    ClickOn(Node(1)->transform());
    Frames(20);
    EXPECT_EQ(GlobalValue::CurLevelID(), "2");
    ASSERT_NE(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
    // The level dialog has to go, or it would lie over the map and be in the way of the next
    // click.
    UIManager::Instance()->Close<LevelTargetPanel>(false, false);
    Frames(5);
    // Index 5 is level 6, while level 3 is the next to play. The click must leave the current
    // level at "2" and give only the locked message.
    ClickOn(Node(5)->transform());
    Frames(5);
    EXPECT_EQ(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
    EXPECT_EQ(GlobalValue::CurLevelID(), "2");
    EXPECT_TRUE(log.AnyContains("level_lock"));
}

// The settings button's pause dialog over the map: no level to resume or restart, and home is the
// home screen, with the level left alone.
TEST_F(LevelMap, ThePauseDialogOverTheMapOffersOnlyHome) {
    // No record is set up here, as the settings buttons do not depend on the levels passed.
    LevelMapPanel* map = Open();
    ASSERT_NE(map, nullptr);
    Transform* settings = map->transform()->Find("Settings");
    ASSERT_NE(settings, nullptr);
    ClickOn(settings->Find("Toggle"));
    Frames(40);  // the buttons fold out
    ClickOn(settings->Find("Back"));
    Frames(30);
    UIPanel* pause = UIManager::Instance()->GetPanel("PausePanel");
    ASSERT_NE(pause, nullptr);
    // The two buttons must still exist in the dialog and merely be switched off, since Find's
    // result is used without a check.
    for (const char* hidden : {"Frame/Resume", "Frame/Restart"})
        EXPECT_FALSE(pause->transform()->Find(hidden)->gameObject()->activeSelf()) << hidden;
    ClickOn(pause->transform()->Find("Frame/Home"));
    Frames(30);
    EXPECT_EQ(UIManager::Instance()->GetPanel("PausePanel"), nullptr);
    EXPECT_EQ(UIManager::Instance()->GetPanel<LevelMapPanel>(), nullptr);
    EXPECT_NE(UIManager::Instance()->GetPanel<HomePanel>(), nullptr);
}
