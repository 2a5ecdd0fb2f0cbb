// A won level's result screen and reward box: the star grades with their clips and sounds, the
// key balls filling the box and the award of the sixth, the replay and failing-ball paths, the
// rate-us check, and a level won and left through the pointer.
#include <functional>

#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/items/ItemManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "screens/game/GamePanel.h"
#include "screens/success/GameSuccessPanel.h"
#include "tests/game/screens/LevelScreenFixture.h"

namespace {

// The tests reach a won state mostly by hand: a level is started, the result is written into
// GlobalValue and the save record, and only then is the result screen opened and stepped through
// in fixed frames. What the player would see is read back as active objects found by path, and
// what the game keeps is read from the record and the item counts. The globals and the singletons
// outlive a single pass of a loop, so looping tests leave the level before starting the next case.
// The last test skips the shortcut and lets the win sequence itself fill in the result.
PlayerDataManager::PlayerData& Record() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }
// The loaded tuning asset; the tests flip its debug switch and put it back.
GlobalConfig* Config() { return const_cast<GlobalConfig*>(ConfigManager::Instance()->globalConfig()); }
// A null transform counts as inactive, so a missing path and a hidden object read alike. Only an
// expectation of true also proves that the path exists.
bool Active(Transform* t) { return t && t->gameObject()->activeInHierarchy(); }
// Errors other than the level map's screen, which the menus bring.
std::vector<std::string> Errors(const LogCapture& log) {
    // Matches by substring and keeps the order of the log, so a failed comparison prints the
    // remaining messages as they came.
    std::vector<std::string> out;
    for (const std::string& e : log.errors())
        if (e.find("LevelMapPanel") == std::string::npos) out.push_back(e);
    return out;
}

// Adds the won-level helpers to the level fixture: opening the result screen in a chosen state,
// and reading its view and its box.
class LevelWon : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        // These flags are statics and keep the value of the test before, so they start from a
        // known state here.
        GlobalValue::GetNewBall = false;
        GlobalValue::IsFirstPass = false;
        GlobalValue::ShowRateUSPanel = false;
        Config()->debugSetting.debugOpenBox = false;
    }
    void TearDown() override {
        // The switch sits in the one loaded config object, not in a copy, so a test that turned it
        // on would change the tests after it.
        Config()->debugSetting.debugOpenBox = false;
        GlobalValue::GetNewBall = false;
        LevelScreenTest::TearDown();
    }
    // The result screen as the win sequence opens it, over level `id`; `won` sets the result of
    // the win once the level has started (a start clears it).
    GameSuccessPanel* OpenResult(const std::function<void()>& won = [] {}, const std::string& id = "5") {
        Play(id);
        // The level is paused before the result is written, so play does not go on under the
        // screen while frames are stepped.
        game()->Pause();
        won();
        UIManager::Instance()->Open<GameSuccessPanel>({true});
        // One frame lets the screen start but leaves its timed steps still to come. Tests that
        // measure time count from here, with one frame already spent.
        Frames(1);
        return Panel<GameSuccessPanel>();
    }
    static Transform* View(const std::string& path) { return Part<GameSuccessPanel>("SuccessView/" + path); }
    static Transform* Box(const std::string& path) { return Part<GameSuccessPanel>("BoxView/BoxSpace/Box/" + path); }
    // Counts the filled slots without saying which they are; a gap in the row would give the same
    // number.
    static int SlotsShown() {
        int n = 0;
        for (int i = 1; i <= 6; ++i) n += Active(Box("Slots/Ball" + std::to_string(i)));
        return n;
    }
    // Gives the first active label as its slot number and text, such as "3:Lv.20", so one
    // comparison covers both position and wording. With no active label the result starts with a
    // letter and cannot match a slot digit.
    static std::string ShownLabel() {
        for (int i = 1; i <= 6; ++i)
            if (Transform* t = Box("Labels/Label" + std::to_string(i)); Active(t))
                return std::to_string(i) + ":" + t->gameObject()->GetComponent<Text>()->text();
        return "none";
    }
    // Looks the sound up among the audio manager's entries, so it means something only when dics
    // was cleared before the case.
    static bool Played(const std::string& sound) { return AudioManager::Instance()->dics.contains(sound); }
    // A first pass that won a key ball, with `keys` keys now counted.
    void KeyBallWin(int keys) {
        // Meant to be run as the `won` callback. The record must already include the new key,
        // because the screen works back from it: with 3 keys it first shows 2 slots and adds the
        // third when the ball lands.
        GlobalValue::IsFirstPass = true;
        GlobalValue::GetNewBall = true;
        Record().boxKeyCount = keys;
    }
};

TEST_F(LevelWon, StarGradesShowTheirObjectClipAndSounds) {
    const std::vector<std::string>& sounds = Config()->soundSetting.gameSuccessShowStar;
    // Checked before the case table below, which indexes entries 0 to 2.
    ASSERT_EQ(sounds.size(), 3u);
    struct Case {
        int grade;
        // Points into the config's own strings, which stay unchanged during the test. Null means
        // that no star sound may be heard.
        const char* sound;  // the only star sound heard
    } cases[] = {{0, nullptr}, {1, sounds[0].c_str()}, {2, sounds[1].c_str()}, {3, sounds[2].c_str()}, {4, sounds[0].c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade));
        // Forgets the sounds of the grade before; otherwise the sound of grade 1 would still be
        // found when grade 2 is checked.
        AudioManager::Instance()->dics.clear();
        GameSuccessPanel* panel = OpenResult([&] { GlobalValue::PreLevelStar = c.grade; });
        ASSERT_NE(panel, nullptr);
        // Starts at 1, so for grade 0 the loop demands that none of the four objects is active.
        for (int g = 1; g <= 4; ++g)
            EXPECT_EQ(Active(View("Stars/Grade" + std::to_string(g))), g == c.grade) << "grade object " << g;
        Animation* anim = panel->GetComponent<Animation>();
        for (int g = 1; g <= 4; ++g)
            EXPECT_EQ(anim->IsPlaying("Stars" + std::to_string(g)), g == c.grade) << "clip " << g;
        EXPECT_TRUE(Active(Part<GameSuccessPanel>("SuccessView"))) << "the view comes in at once on a replay";
        Seconds(3.0f);
        // The null test comes first because comparing a string with a null pointer is undefined.
        // For grade 4 this expects sounds[0] and neither of the others.
        for (const std::string& s : sounds) EXPECT_EQ(Played(s), c.sound && s == c.sound) << s;
        if (c.grade == 0) EXPECT_TRUE(Photograph("screen_result_grade0"));
        if (c.grade == 3) EXPECT_TRUE(Photograph("screen_result"));
        // Every grade, none included, leaves through its button.
        ClickOn(View("Continue"));
        // Half a second for the screens to go. Both must be gone, since the next pass starts a
        // level of its own.
        Frames(30);
        EXPECT_EQ(Panel<GameSuccessPanel>(), nullptr);
        EXPECT_EQ(Panel<GamePanel>(), nullptr);
    }
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
}

TEST_F(LevelWon, TheBestComboShowsInOneOrTwoDigits) {
    struct Case {
        int combo;
        // Whether the second digit is active. 7 and 10 stand on the two sides of the change.
        bool second;
    } cases[] = {{0, false}, {7, false}, {10, true}, {42, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        OpenResult([&] { GlobalValue::MaxComboCount = c.combo; });
        EXPECT_EQ(Active(View("Combo/Digit2")), c.second);
        // Leaves without the continue button, so the next case starts from the home scene and not
        // on top of this result.
        UIManager::Instance()->Close<GameSuccessPanel>(false, false);
        GameSceneManager::Instance()->GameToHomeScene();
        Frames(5);
    }
}

TEST_F(LevelWon, EachKeyBallFillsASlotAndTheSixthOpensTheBox) {
    for (int keys = 1; keys <= 6; ++keys) {
        SCOPED_TRACE(std::to_string(keys) + " keys");
        // Taken before the screen opens, because the award of the sixth key changes both counts
        // while it runs.
        const int boxes = Record().openBoxCount;
        const int stars = ItemManager::Instance()->GetItemCount("gold");
        OpenResult([&] { KeyBallWin(keys); });
        EXPECT_EQ(SlotsShown(), keys - 1) << "the new key flies in first";
        // 1.95 s is 117 frames, and with the one from OpenResult 118 have passed, or 1.97 s. That
        // is just short of the two seconds at which the result view comes in.
        Seconds(1.95f);
        EXPECT_FALSE(Active(Part<GameSuccessPanel>("SuccessView")));
        EXPECT_EQ(SlotsShown(), keys) << "it landed";
        const bool opens = keys == 6;
        // Twelve more frames make 130, or 2.17 s, just past the two-second mark. With six keys the
        // view must still be hidden here, because the box opens first.
        Seconds(0.2f);
        EXPECT_EQ(Active(Part<GameSuccessPanel>("SuccessView")), !opens) << "two seconds after the screen opened";
        Seconds(1.0f);
        EXPECT_TRUE(Active(Part<GameSuccessPanel>("SuccessView")));
        // Compares only the leading slot digit: 3 keys give '4'. The sixth key is left out because
        // there is no seventh slot to point to.
        if (keys < 6) EXPECT_EQ(ShownLabel()[0], static_cast<char>('0' + keys + 1)) << "the next slot's level";
        // Opening the box uses up the six keys, so the count starts again at 0 while openBoxCount
        // goes up by one.
        EXPECT_EQ(Record().boxKeyCount, opens ? 0 : keys);
        EXPECT_EQ(Record().openBoxCount, boxes + (opens ? 1 : 0));
        EXPECT_EQ(Active(Box("BottomGlow")), opens);
        if (opens) {
            EXPECT_EQ(ItemManager::Instance()->GetItemCount("gold"), stars + 10) << "the first box row";
            EXPECT_TRUE(Active(Box("Award")));
            EXPECT_EQ(Box("Award")->gameObject()->GetComponent<Text>()->text(), "x10");
            EXPECT_EQ(Box("Card")->childCount(), 1) << "the fragment card";
            EXPECT_TRUE(Photograph("screen_result_box_open"));
        } else if (keys == 3) {
            EXPECT_TRUE(Photograph("screen_result_box"));
        }
        UIManager::Instance()->Close<GameSuccessPanel>(false, false);
        GameSceneManager::Instance()->GameToHomeScene();
        Frames(5);
    }
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
}

TEST_F(LevelWon, BoxAwardsGoDownTheTableAndTheLastRowRepeats) {
    const auto& rows = ConfigManager::Instance()->GetConfigs<BoxAwardConfigs>()->dataArray;
    // With three rows or more, rows 0 and 1 and the last one are different rows, so the cases
    // cannot pass by reading the same one.
    ASSERT_GE(rows.size(), 3u);
    struct Case {
        int opened;
        const char* first;
        bool cue, fragment;
    } cases[] = {{0, "frag_cue2", false, true}, {1, "cue3", true, false}, {static_cast<int>(rows.size()) + 3, "gold", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        Record().openBoxCount = c.opened;
        // Set anew for each case, so the cue id left by the cue award cannot be taken for the
        // result of a later opening.
        PoolCueManager::Instance()->SetNewPoolCueID("");
        OpenResult([&] { KeyBallWin(6); });
        // 192 frames, enough for the ball to land and the box to open, after which the award data
        // can be read.
        Seconds(3.2f);
        auto* view = Panel<GameSuccessPanel>()->boxViewCtrl.get();
        ASSERT_TRUE(view->itemDatas && !view->itemDatas->empty());
        EXPECT_EQ(view->itemDatas->front().item, c.first);
        EXPECT_EQ(view->isPoolCueAward, c.cue);
        EXPECT_EQ(PoolCueManager::Instance()->GetNewPoolCueID(), c.cue ? c.first : "");
        EXPECT_EQ(Active(Box("Award")), c.fragment);
        // Either clip will do, because the check asks that the cue animation is running, not how
        // far it has come.
        if (c.cue) EXPECT_TRUE(view->poolCueAni->IsPlaying("PoolCuesLoop") || view->poolCueAni->IsPlaying("PoolCuesopen"));
        UIManager::Instance()->Close<GameSuccessPanel>(false, false);
        GameSceneManager::Instance()->GameToHomeScene();
        Frames(5);
    }
    PoolCueManager::Instance()->SetNewPoolCueID("");
}

TEST_F(LevelWon, AReplayShowsTheBoxAsItStands) {
    Record().boxKeyCount = 2;
    Record().playerMaxLevelID = 5;
    // Looked up after the record is prepared, and used in place of a fixed number so the test
    // follows the level table.
    const int next = LevelConfigManager::Instance()->GetNextBallLevelID();
    // No callback is passed, so GetNewBall stays false from SetUp: nothing flies in and the two
    // keys are shown at once, with the label on slot 3.
    OpenResult();
    EXPECT_TRUE(Active(Part<GameSuccessPanel>("SuccessView")));
    EXPECT_FALSE(Active(Box("KeyHint")));
    EXPECT_EQ(SlotsShown(), 2);
    EXPECT_EQ(ShownLabel(), "3:Lv." + std::to_string(next));
}

// A failing ball (only the debug switch reaches it) still brings in the result view, so the
// player can leave the screen.
TEST_F(LevelWon, TheFailingBallStillLetsThePlayerContinue) {
    // Must be set before the screen opens. GetNewBall stays false, so the switch alone brings the
    // ball into play.
    Config()->debugSetting.debugOpenBox = true;
    Record().boxKeyCount = 2;
    OpenResult();
    EXPECT_TRUE(Active(Box("AnimBallNode/Ball3"))) << "the failing ball flies from the next slot";
    Seconds(1.5f);
    ASSERT_TRUE(Active(Part<GameSuccessPanel>("SuccessView")));
    // The failing ball costs and earns nothing: the count is still 2, although slot 3 was the one
    // tried.
    EXPECT_EQ(Record().boxKeyCount, 2);
    ClickOn(View("Continue"));
    Frames(30);
    EXPECT_EQ(Panel<GameSuccessPanel>(), nullptr);
}

TEST_F(LevelWon, RateUsIsAskedAfterKeyBallFirstPassesOfLevels15To35) {
    struct Case {
        const char* level;
        bool keyBall, clicked;
        int shownToday;
        // Neighbouring cases differ in what refuses the question: 2 showings today still allow it
        // and 3 do not, a click made earlier rules it out, level 16 does not ask, and neither does
        // a pass without a key ball.
        bool asked;
    } cases[] = {
        {"15", true, false, 0, true},  {"25", true, false, 2, true},  {"35", true, false, 3, false},
        {"15", true, true, 0, false},  {"16", true, false, 0, false}, {"15", false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.keyBall ? " key" : " no key"));
        // Cleared for each case, since an earlier case that asked leaves it true.
        GlobalValue::ShowRateUSPanel = false;
        Record().rateUsClicked = c.clicked;
        // The showings are kept in the daily data, apart from the lasting record that holds the
        // click, so both have to be set.
        PlayerDataManager::Instance()->PlayerDailyDataAccess()->saveData()->showRateUSCount = c.shownToday;
        OpenResult(
            [&] {
                GlobalValue::IsFirstPass = true;
                GlobalValue::GetNewBall = c.keyBall;
            },
            c.level);
        EXPECT_EQ(GlobalValue::ShowRateUSPanel, c.asked);
        UIManager::Instance()->Close<GameSuccessPanel>(false, false);
        GameSceneManager::Instance()->GameToHomeScene();
        Frames(5);
    }
}

// Level 1 won through the whole win sequence: the banner, the steps turned into score, the result
// screen with the first key ball, and the level left through the continue button.
TEST_F(LevelWon, WinALevelSeeTheResultAndTheBoxAndLeave) {
    Play("1");
    ASSERT_TRUE(game()->IsRunning);
    const int stars = ItemManager::Instance()->GetItemCount("gold");
    // Leaves exactly one move unused, so the win has a step to turn into score.
    GlobalValue::SetMovedSteps(GlobalValue::MaxMoveSteps() - 1);
    // Enters the ids 1 up to the target count as if those balls had gone in, which is what makes
    // the completion check below succeed without a shot.
    for (int i = 0; i < registry()->targetBallCount; ++i) GlobalValue::BallEnterList.push_back(i + 1);
    ASSERT_TRUE(game()->CheckLevelComplete());
    // 240 frames for the banner and the step count to run out. The win sequence must have opened
    // the screen by itself by then.
    Seconds(4.0f);
    ASSERT_NE(Panel<GameSuccessPanel>(), nullptr);
    EXPECT_TRUE(GlobalValue::IsFirstPass);
    // The key is already in the record when the screen is up; the slot follows only once the ball
    // has landed, which is why SlotsShown is checked later.
    EXPECT_EQ(Record().boxKeyCount, 1);
    Seconds(2.2f);
    EXPECT_EQ(SlotsShown(), 1);
    ASSERT_TRUE(Active(Part<GameSuccessPanel>("SuccessView")));
    // The stars of the pass must be paid exactly once, so the gain equals the count the win itself
    // recorded.
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("gold"), stars + GlobalValue::PreLevelPassStarCount);
    EXPECT_TRUE(Photograph("screen_result_first_key"));
    ClickOn(View("Continue"));
    Frames(30);
    EXPECT_EQ(Panel<GameSuccessPanel>(), nullptr);
    EXPECT_EQ(Panel<GamePanel>(), nullptr);
}

}  // namespace
