// The level list screen with the shipped level table: its pooled cells and their looks, the path
// growing to a newly passed level, the arrows back to the current level, the second tutorial's
// start on its cue button; and the loading screen. Review by eye: build/screenshots/screen_level_list*.png.
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/game/GameManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/state/GlobalValue.h"
#include "screens/guide/GuideFoucsPanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "screens/levellist/LevelPanel.h"
#include "screens/loading/LevelLoadingPanel.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/game/support/TutorialMoves.h"

namespace {

// Drives the list through the player's record and the GlobalValue run flags, which the screen
// reads when it opens. Record and flags must therefore be set before Open().
class LevelListTest : public ShippedScreenTest {
protected:
    // The base fixture comes first, then the fixed 1280 by 720 screen, then the metrics that
    // depend on it. The run flags are cleared as well, as they are globals that another test may
    // have left set.
    void SetUp() override {
        ShippedScreenTest::SetUp();
        Canvas::SetScreenSizeOverride({1280, 720});
        GlobalValue::RefreshScreenMetrics();
        ResetRun();
    }
    void TearDown() override {
        ResetRun();
        // The guide tests leave a step half done, such as ClickPoolCue2. Left in place, it would
        // make the next test's list behave as part of a tutorial.
        GlobalValue::Guide1Step = Guide1StepEnum::None;
        GlobalValue::Guide2Step = Guide2StepEnum::None;
        Canvas::SetScreenSizeOverride({0, 0});
        ShippedScreenTest::TearDown();
    }
    // Called both before and after each test, so that neither an earlier test's win nor this one's
    // can start an animation or open a dialog where none is expected.
    static void ResetRun() {
        GlobalValue::PreLevelID = 0;
        GlobalValue::IsFirstPass = false;
        GlobalValue::ShowLevelStarAnim = false;
        GlobalValue::OpenLevelTargetOnRateClose = false;
    }
    // A player who has passed `passed` levels with two stars each.
    static void Passed(int passed) {
        auto& record = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
        record.playerMaxLevelID = passed;
        // Replaces the optional's map with an empty one, so stars from an earlier call do not
        // linger. Passed(3) leaves "1", "2" and "3" at two stars, and Passed(0) leaves a map that
        // is present but empty.
        record.playerLevelStars.emplace();
        for (int id = 1; id <= passed; ++id) (*record.playerLevelStars)[std::to_string(id)] = 2;
        record.equipCue = "cue1";
    }
    // The first win of `level` with `stars`, as the win leaves the run for the level screens.
    static void FirstWin(int level, int stars) {
        // Must come before the star count is written, because Passed rebuilds the map. FirstWin(8,
        // 3) gives levels 1 to 7 two stars and level 8 three.
        Passed(level);
        (*PlayerDataManager::Instance()->PlayerDataAccess()->saveData()->playerLevelStars)[std::to_string(level)] = stars;
        GlobalValue::PreLevelID = level;
        GlobalValue::IsFirstPass = true;
        GlobalValue::ShowLevelStarAnim = true;
    }
    // Returns after two frames, early enough to catch an animation at its start. Tests that need
    // the screen faded in wait longer themselves.
    LevelPanel* Open() {
        UIManager::Instance()->Open<LevelPanel>();
        Frames(2);
        return UIManager::Instance()->GetPanel<LevelPanel>();
    }
    static LevelList* List(LevelPanel* panel) { return panel->levelList.get(); }
    // Finds a cell by its zero-based index, so level 8 is Cell(panel, 7). Returns null when no
    // active cell holds that index. Cells are recycled, so a pointer kept across a scroll may by
    // then stand for another level.
    static LevelListItem* Cell(LevelPanel* panel, int index) {
        for (const auto& c : List(panel)->activeItemCells)
            if (c && c->index == index) return dynamic_cast<LevelListItem*>(c.get());
        return nullptr;
    }
    // Indices come in the pool's order, not sorted, and cells whose object is switched off are
    // left out.
    static std::vector<int> Shown(LevelPanel* panel) {
        std::vector<int> out;
        for (const auto& c : List(panel)->activeItemCells)
            if (c && c->gameObject()->activeSelf()) out.push_back(c->index);
        return out;
    }
    // Gives the first look that is switched on. 99 stands for none and matches no real look, so a
    // comparison with the expected look fails.
    static size_t ShownBase(LevelListItem* cell) {
        for (size_t i = 0; i < cell->baseItems.size(); ++i)
            if (cell->baseItems[i]->activeSelf()) return i;
        return 99;
    }
    // A look without a child of that name counts as not shown, the same as one whose child is
    // switched off.
    static bool ChildShown(GameObject* look, const char* name) {
        Transform* t = look->transform()->Find(name);
        return t && t->gameObject()->activeSelf();
    }
    // Scrolls the row so that `index` is the first cell in view.
    static void ScrollTo(LevelPanel* panel, int index) {
        LevelList* list = List(panel);
        const float step = list->itemSize.x + list->spacing.x;
        // The content moves left by whole cells plus one unit. With a step of 100, index 6 gives
        // -601, just past the boundary, so rounding cannot leave cell 5 as the first in view.
        list->content->SetAnchoredPosition(Vector2(-step * static_cast<float>(index) - 1, 0));
        Frame();
    }
};

}  // namespace

TEST_F(LevelListTest, CellsArePooledAndShowTheirLevelsLookAsTheyScroll) {
    // Levels 1 to 12 are indices 0 to 11, so index 12, level 13, is the next to play. The checks
    // below turn on that number.
    Passed(12);
    LevelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(List(panel), nullptr);
    const std::vector<int> first = Shown(panel);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(std::find(first.begin(), first.end(), 12) != first.end()) << "level 13, the next to play, is in view";
    Frames(30);  // the screen has faded in
    EXPECT_TRUE(Photograph("screen_level_list"));

    // The cells' objects are noted before any scrolling, as the set that each later scroll must
    // still be using.
    std::vector<GameObject*> pool;
    for (const auto& c : List(panel)->activeItemCells) pool.push_back(c->gameObject());
    // The starts cover single steps forward, a jump, a step back and a long jump, so cells are
    // reused at both ends of the row and all at once.
    for (int start : {0, 1, 2, 6, 5, 20}) {
        ScrollTo(panel, start);
        SCOPED_TRACE(start);
        std::vector<GameObject*> now;
        for (const auto& c : List(panel)->activeItemCells) now.push_back(c->gameObject());
        // Recycling may change the order of the cells, so sorted copies are compared: the same
        // objects must be there, in whatever order.
        std::vector<GameObject*> a = pool, b = now;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "the same cells, recycled";
        for (const auto& c : List(panel)->activeItemCells) {
            auto* cell = dynamic_cast<LevelListItem*>(c.get());
            ASSERT_TRUE(cell && cell->data);
            const int k = cell->index;
            EXPECT_EQ(cell->data->id, std::to_string(k + 1));
            EXPECT_EQ(cell->title->text(), std::to_string(k + 1));
            // The two looks take turns every five levels: indices 0 to 4 use look 0, 5 to 9 look 1
            // and 10 to 14 look 0 again. For k = 12, 12 / 5 is 2 and 2 % 2 is 0.
            EXPECT_EQ(ShownBase(cell), static_cast<size_t>((k / 5) % 2)) << "level " << k + 1;
            GameObject* look = cell->baseItems[ShownBase(cell)].get();
            EXPECT_EQ(ChildShown(look, "finish"), k <= 12) << "passed, or the next one to play";
            EXPECT_EQ(ChildShown(look, "light"), k == 12);
            // starItems holds one display per star count, so two stars light entry 1 and leave
            // entry 0, the one-star display, off.
            EXPECT_EQ(cell->starItems[1]->activeSelf(), k < 12) << "two stars on each passed level";
            EXPECT_FALSE(cell->starItems[0]->activeSelf());
        }
    }
}

TEST_F(LevelListTest, AFirstWinGrowsThePathThenLightsTheNextLevelAndOpensItsTarget) {
    struct Case {
        int stars;
    };
    // No star at all is a first pass too: it must still lift the input mask and go on.
    for (const Case c : {Case{2}, Case{0}}) {
        SCOPED_TRACE(c.stars);
        FirstWin(8, c.stars);
        LevelPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->inputMask->activeSelf()) << "input waits for the animation";
        // Opening the list after the win of level 8 has already moved the current level on to 9,
        // before any animation has run.
        EXPECT_EQ(GlobalValue::CurLevelID(), "9");
        LevelListItem* cell = Cell(panel, 7);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->curLine);
        // The path's full width, against which the growth is measured below. The line itself
        // starts at width 0.
        const float full = cell->lineWidth;
        EXPECT_GT(full, 80.0f);
        EXPECT_FLOAT_EQ(cell->curLine->sizeDelta().x, 0.0f) << "the path starts empty";
        // The effect for n stars sits at n - 1. No stars would give index -1, hence the guard.
        if (c.stars > 0) EXPECT_TRUE(cell->starShowEffect[static_cast<size_t>(c.stars - 1)]->activeSelf());
        Frames(72);  // 1.2 s of stars
        std::vector<float> widths;
        for (int i = 0; i < 40; ++i) {
            Frame();
            const float w = cell->curLine->sizeDelta().x;
            // A width is noted only when it differs from the last one, so 40 frames shrink to the
            // distinct steps of the growth.
            if (widths.empty() || w != widths.back()) widths.push_back(w);
        }
        // The path grows in four jumps of a quarter, not smoothly. An extra, missing or in-between
        // width changes the list and fails the test.
        EXPECT_EQ(widths, (std::vector<float>{0.0f, full * 0.25f, full * 0.5f, full * 0.75f, full}));
        LevelListItem* next = Cell(panel, 8);
        ASSERT_NE(next, nullptr);
        Frames(12);
        EXPECT_TRUE(ChildShown(next->baseItems[0].get(), "finish")) << "the next level lights up";
        EXPECT_EQ(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr) << "not before 500 ms";
        // With the 12 frames above this makes 48, or 0.8 s, which takes the test past the 500 ms
        // the dialog waits.
        Frames(36);
        EXPECT_NE(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
        EXPECT_FALSE(GlobalValue::IsFirstPass);
        EXPECT_FALSE(panel->inputMask->activeSelf()) << "input is back";
        // Both screens go before the second case, so that its Open() builds the list anew from the
        // new FirstWin.
        UIManager::Instance()->Close<LevelTargetPanel>(false, false);
        UIManager::Instance()->Close<LevelPanel>(false, false);
        Frames(5);
    }
}

TEST_F(LevelListTest, AReplayWinShowsItsStarsButNeitherSoundNorPath) {
    FirstWin(8, 3);
    // FirstWin sets the flag, so it is cleared after that call. ShowLevelStarAnim stays true,
    // which is what sets a replay apart: stars, but no path and no next level.
    GlobalValue::IsFirstPass = false;
    LevelPanel* panel = Open();
    LevelListItem* cell = Cell(panel, 7);
    ASSERT_NE(cell, nullptr);
    const float width = cell->curLine->sizeDelta().x;
    EXPECT_GT(width, 80.0f) << "a replayed level's path is already drawn";
    EXPECT_TRUE(cell->starShowEffect[2]->activeSelf());
    // 2.5 s is well beyond the 1.2 s of stars after which a first win's path would begin to grow.
    Frames(150);
    EXPECT_FLOAT_EQ(cell->curLine->sizeDelta().x, width);
    EXPECT_EQ(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
}

TEST_F(LevelListTest, TheArrowsShowWhileTheCurrentLevelIsOffTheirSide) {
    // Level 21, at index 20, is the current one. By the cases below neither arrow shows while the
    // first index is 16 to 21. From 15 down the left one shows, and from 22 up the right one.
    Passed(20);
    Open();
    std::vector<LevelGotoLastLevelButton*> arrows;
    for (auto* b : GameObject::FindObjectsOfType<LevelGotoLastLevelButton>(true)) arrows.push_back(b);
    ASSERT_EQ(arrows.size(), 2u);
    struct Case {
        int first;
        bool left, right;
    };
    for (const Case c : {Case{0, true, false}, Case{15, true, false}, Case{16, false, false}, Case{21, false, false},
                         Case{22, false, true}, Case{40, false, true}}) {
        // The event is sent by hand with the first index, so no scrolling is needed. No frame runs
        // before the check, so the arrows must answer within the send itself.
        EventBus::Send(UIEvent::ShowLevelGotoLastLevelButton, c.first);
        for (auto* b : arrows)
            EXPECT_EQ(b->gameObject()->activeSelf(), b->isLeft ? c.left : c.right)
                << "first " << c.first << (b->isLeft ? " left" : " right");
    }
}

TEST_F(LevelListTest, TheSecondGuideStartsOnTheCueButtonAndItsTapReachesIt) {
    Passed(6);
    auto& record = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    // Init works from the record, so both steps are written first. With the first guide at 7 and
    // the second at 0, it begins the second guide at its cue button step.
    record.guide1Step = 7;
    record.guide2Step = 0;
    GuideManager::Instance()->Init();
    ASSERT_EQ(GlobalValue::Guide2Step, Guide2StepEnum::FocusPoolCueButton_Start);
    TarvoSdk::Reset();
    LevelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(GlobalValue::Guide2Step, Guide2StepEnum::ClickPoolCueButton);
    auto* focus = UIManager::Instance()->GetPanel<GuideFoucsPanel>();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->foucsTarget.get(), panel->poolCueBtn.get());
    Frames(70);
    EXPECT_TRUE(Photograph("screen_level_list_guide2"));
    // The overlay lies over the list at this point, so a real click shows that it lets the tap
    // through to its target.
    ClickOn(panel->poolCueBtn.get());
    // The cue button took the tap; the cue screen it opened points the overlay at the second cue.
    EXPECT_NE(UIManager::Instance()->GetPanel("PoolCuePanel"), nullptr);
    EXPECT_EQ(GlobalValue::Guide2Step, Guide2StepEnum::ClickPoolCue2);
    EXPECT_EQ(TutorialMoves::GuideReports(), (std::vector<std::string>{"action,2_1", "action,2_2", "action,2_3"}));
}

TEST_F(LevelListTest, TheLevelAfterTheTutorialOpensItsTargetDialog) {
    Passed(0);
    // The state a finished tutorial level leaves behind. Opening the list must move it on to the
    // next step, and the dialog follows within two more frames.
    GlobalValue::Guide1Step = Guide1StepEnum::GameSuccess;
    Open();
    EXPECT_EQ(GlobalValue::Guide1Step, Guide1StepEnum::ShowLevelTargetView);
    Frames(2);
    EXPECT_NE(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
}

TEST_F(LevelListTest, TheLoadingScreenGivesWayOnlyOnceTheLevelRuns) {
    Billiard::GameManager* game = Billiard::GameManager::Instance();
    // Paused before the loading screen opens, so however long it has waited, the level it waits
    // for is not running.
    game->Pause();
    UIManager::Instance()->Open<LevelLoadingPanel>();
    Frames(120);  // twice its wait
    ASSERT_NE(UIManager::Instance()->GetPanel<LevelLoadingPanel>(), nullptr) << "the level is not running";
    EXPECT_EQ(UIManager::Instance()->GetPanel("GamePanel"), nullptr);
    game->Run();
    // The minimum wait is long over by now, so half a second after Run() is enough for the change
    // to the game panel.
    Frames(30);
    EXPECT_EQ(UIManager::Instance()->GetPanel<LevelLoadingPanel>(), nullptr);
    EXPECT_NE(UIManager::Instance()->GetPanel("GamePanel"), nullptr);
}
