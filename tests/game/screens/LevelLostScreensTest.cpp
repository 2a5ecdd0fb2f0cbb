// A lost level's screens played through the pointer: the revive offer and its countdown, the
// video that revives, the retry dialog, and the pause dialog and fold-out menu of a level.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Text.h"
#include "flow/game/GameState.h"
#include "flow/gamescene/GameSceneManager.h"
#include "screens/failure/GameFailPanel.h"
#include "screens/failure/ResetPanel.h"
#include "screens/failure/RevivePanel.h"
#include "screens/game/GamePanel.h"
#include "screens/pause/PausePanel.h"
#include "tests/game/screens/LevelScreenFixture.h"

namespace {

using Billiard::GameState;

// Each test starts a level with Play and then presses real buttons by their path in the panel.
// What follows is read from the game's running flag, the move counters and the panels that are
// open.
class LevelLost : public LevelScreenTest {
protected:
    // Uses up the moves: the level is lost at its end check.
    void Lose() {
        // Using the level's own maximum works for any level, and also after a revive has raised
        // that maximum. The end check is called directly, so no shot has to be played.
        GlobalValue::SetMovedSteps(GlobalValue::MaxMoveSteps());
        ASSERT_TRUE(game()->CheckLevelEnd());
        Frames(30);  // the dialog's open clip
    }
    // Leaves the level with whatever dialog of it is still up.
    void Leave() {
        // The cases end with different dialogs up or with none, so all three are closed before the
        // scene changes to home.
        UIManager::Instance()->Close<RevivePanel>(false, false);
        UIManager::Instance()->Close<ResetPanel>(false, false);
        UIManager::Instance()->Close<PausePanel>(false, false);
        GameSceneManager::Instance()->GameToHomeScene();
        Frames(30);
    }
};

TEST_F(LevelLost, ReviveOfferEndsByCountdownVideoOrClose) {
    struct Case {
        const char* name;
        TarvoSdk::AdState video;
        // With 4.6 s the offer has run out and with 3.0 s it has not, so the countdown ends in
        // between. The 6.0 s cases wait past that point and still find the offer open, which shows
        // that the press stopped the countdown.
        const char* press;  // below the revive screen, or nothing
        float wait;         // seconds after the press
        bool revived;
        bool reviveOpen;  // still offered after the wait
        bool resetOpen;
    } cases[] = {
        {"countdown runs out", TarvoSdk::AdState::Ready, nullptr, 4.6f, false, false, true},
        {"not yet out", TarvoSdk::AdState::Ready, nullptr, 3.0f, false, true, false},
        {"video watched", TarvoSdk::AdState::Ready, "Frame/Video", 1.0f, true, false, false},
        {"no video: countdown stops", TarvoSdk::AdState::Unavailable, "Frame/Video", 6.0f, false, true, false},
        {"failing video: countdown stops", TarvoSdk::AdState::Failing, "Frame/Video", 6.0f, false, true, false},
        {"closed", TarvoSdk::AdState::Ready, "Frame/Close", 0.6f, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the level is lost, because the offer already shows whether a video is ready
        // when it opens.
        TarvoSdk::settings().rewarded = c.video;
        Play("3");
        Lose();
        ASSERT_NE(Panel<RevivePanel>(), nullptr);
        // Lose() has made the moves equal to the maximum, so this one number serves for both in
        // the check below.
        const int moved = GlobalValue::MovedSteps();
        EXPECT_FALSE(game()->IsRunning);
        if (c.press) ClickOn(Part<RevivePanel>(c.press));
        Seconds(c.wait);
        EXPECT_EQ(game()->IsRunning, c.revived);
        // A revive raises the maximum by five and leaves the moves made alone: lost at 10 of 10,
        // the player goes on at 10 of 15.
        EXPECT_EQ(GlobalValue::MaxMoveSteps(), c.revived ? moved + 5 : moved);
        EXPECT_EQ(Panel<RevivePanel>() != nullptr, c.reviveOpen);
        EXPECT_EQ(Panel<ResetPanel>() != nullptr, c.resetOpen);
        if (c.revived) EXPECT_TRUE(game()->IsState(GameState::AimBall));
        Leave();
    }
}

TEST_F(LevelLost, ANoVideoPressShowsTheToastAndTheNotReadyLook) {
    TarvoSdk::settings().rewarded = TarvoSdk::AdState::Unavailable;
    Play("3");
    Lose();
    EXPECT_FALSE(Part<RevivePanel>("Frame/Video/Ready")->gameObject()->activeSelf());
    EXPECT_TRUE(Part<RevivePanel>("Frame/Video/NotReady")->gameObject()->activeSelf());
    ClickOn(Part<RevivePanel>("Frame/Video"));
    // Either sign of the message is accepted: its key in the log or the toast's panel on screen.
    EXPECT_TRUE(log.AnyContains("video_ad_invalid") || UIManager::Instance()->GetPanel("TipMessageUI"));
}

// The video's reward reaches only the level it was watched for, once.
TEST_F(LevelLost, AVideoThatEndsAfterTheLevelWasLeftRevivesNothing) {
    Play("3");
    Lose();
    ClickOn(Part<RevivePanel>("Frame/Video"));
    // Leaves while the video is still playing. Its reward arrives within the second that follows
    // and must find nothing to revive.
    GameSceneManager::Instance()->GameToHomeScene();
    Seconds(1.0f);
    EXPECT_EQ(Panel<RevivePanel>(), nullptr);
    EXPECT_FALSE(game()->IsRunning);

    Play("3");
    Lose();
    ClickOn(Part<RevivePanel>("Frame/Video"));
    ClickOn(Part<RevivePanel>("Frame/Video"));  // a second press while the video plays
    // Read while the video still plays. Moves and maximum are equal here, so a reward given twice
    // would show as moved + 10.
    const int moved = GlobalValue::MovedSteps();
    Seconds(1.0f);
    EXPECT_EQ(GlobalValue::MaxMoveSteps(), moved + 5) << "five moves, not ten";
}

TEST_F(LevelLost, LoseReviveLoseAgainAndRetry) {
    Play("3");
    Lose();
    EXPECT_TRUE(Photograph("screen_revive"));
    ClickOn(Part<RevivePanel>("Frame/Video"));
    Seconds(1.0f);
    ASSERT_TRUE(game()->IsRunning);
    // The maximum now includes the five extra moves, and this second loss uses those up too.
    Lose();
    ASSERT_NE(Panel<RevivePanel>(), nullptr) << "offered again";
    ClickOn(Part<RevivePanel>("Frame/Close"));
    Seconds(0.8f);
    ASSERT_NE(Panel<ResetPanel>(), nullptr);
    EXPECT_TRUE(Photograph("screen_reset"));
    // Counted before the press, as the level's first start has been tracked already and only the
    // increase matters.
    const int starts = Tracked("level_start_v4");
    ClickOn(Part<ResetPanel>("Frame/Retry"));
    Frames(20);
    EXPECT_EQ(Panel<ResetPanel>(), nullptr);
    EXPECT_EQ(Tracked("level_start_v4"), starts + 1);
    EXPECT_EQ(Tracked("level_failed_v4"), 0) << "retrying is no quit";
    EXPECT_TRUE(game()->IsRunning);
    EXPECT_EQ(GlobalValue::MovedSteps(), 0);
}

TEST_F(LevelLost, QuittingFromTheRetryDialogReportsTheLossAfterLeaving) {
    // The low level matters: from level 3 on, as in the tests above, the revive offer would come
    // first.
    Play("2");  // levels 1 and 2 go to the retry dialog at once
    Lose();
    ASSERT_NE(Panel<ResetPanel>(), nullptr);
    EXPECT_EQ(Panel<RevivePanel>(), nullptr);
    EXPECT_EQ(Part<ResetPanel>("Frame/Level")->gameObject()->GetComponent<Text>()->text(), "Level 2");
    ClickOn(Part<ResetPanel>("Frame/Home"));
    Frames(20);
    EXPECT_EQ(Panel<ResetPanel>(), nullptr);
    EXPECT_EQ(Panel<GamePanel>(), nullptr);
    const auto& events = TarvoSdk::trackedEvents();
    // Guards the size() - 2 below, which would wrap round on a shorter list.
    ASSERT_GE(events.size(), 2u);
    // The order is part of the check: the failure is tracked first and level_end is the last
    // event.
    EXPECT_EQ(events[events.size() - 2].category, "level_failed_v4");
    EXPECT_EQ(events[events.size() - 2].data, "action,level_2");
    EXPECT_EQ(events.back().category, "level_end");
}

TEST_F(LevelLost, PauseDialogResumesRestartsOrLeaves) {
    struct Case {
        const char* button;
        bool running;
        bool restarted;
        bool left;
    } cases[] = {
        {"Frame/Resume", true, false, false},
        {"Frame/Close", true, false, false},
        {"Frame/Restart", true, true, false},
        {"Frame/Home", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Play("4");
        ClickOn(Part<GamePanel>("Pause"));
        Frames(20);
        ASSERT_NE(Panel<PausePanel>(), nullptr);
        EXPECT_FALSE(game()->IsRunning);
        if (std::string(c.button) == "Frame/Resume") EXPECT_TRUE(Photograph("screen_pause"));
        // Marks the level as begun. A restart is then visible as 0 moves, while resuming, closing
        // and leaving keep the 1.
        GlobalValue::SetMovedSteps(1);
        ClickOn(Part<PausePanel>(c.button));
        Frames(20);
        EXPECT_EQ(Panel<PausePanel>(), nullptr);
        EXPECT_EQ(game()->IsRunning, c.running);
        EXPECT_EQ(GlobalValue::MovedSteps(), c.restarted ? 0 : 1);
        EXPECT_EQ(Panel<GamePanel>() == nullptr, c.left);
        Leave();
    }
}

TEST_F(LevelLost, PauseWaitsForTheAim) {
    Play("4");
    game()->SetState(GameState::UpdateBallAfterKick);
    Panel<GamePanel>()->OnPauseClick();  // a click would let the still table start the next round
    EXPECT_EQ(Panel<PausePanel>(), nullptr);
    EXPECT_TRUE(game()->IsRunning);
}

TEST_F(LevelLost, TheFailureDialogShowsTheBestComboAndLeaves) {
    Play("3");
    // Set before the dialog opens, so that its text can pick the number up. The dialog is opened
    // directly, without losing the level.
    GlobalValue::MaxComboCount = 7;
    UIManager::Instance()->Open<GameFailPanel>();
    Frames(30);
    EXPECT_EQ(Part<GameFailPanel>("Frame/Combo")->gameObject()->GetComponent<Text>()->text(), "7");
    EXPECT_TRUE(Photograph("screen_game_fail"));
    ClickOn(Part<GameFailPanel>("Frame/Home"));
    Frames(20);
    EXPECT_EQ(Panel<GamePanel>(), nullptr);
}

// The fold-out menu on a small holder of its own: its buttons, its clips and a level.
class PauseMenu : public LevelLost {
protected:
    void SetUp() override {
        LevelLost::SetUp();
        Play("4");
        GameObject* holder = GameObject::Create("PauseMenu");
        holder->AddComponent<Animation>();
        // The holder is off while the menu is put together and goes on last, so the menu first
        // becomes active with its buttons and clips in place. The Animation is added before the
        // menu, whose anim is never assigned here.
        holder->SetActive(false);
        menu = holder->AddComponent<GamePauseButton>();
        menu->buttons = GameObject::Create("Buttons", holder->transform());
        menu->backImg = GameObject::Create("Back", holder->transform());
        menu->openAnim = ClipOf("Open");
        menu->closeAnim = ClipOf("Close");
        holder->SetActive(true);
    }
    // An empty clip with just a name and a length. The name is what IsPlaying is asked for, and
    // 0.3 s is the time the menu needs to fold in.
    static std::shared_ptr<AnimationClip> ClipOf(const std::string& name) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = 0.3f;
        return clip;
    }
    // Not owned here: the component belongs to its holder object.
    GamePauseButton* menu = nullptr;
};

TEST_F(PauseMenu, FoldsOutPausedAndInRunning) {
    EXPECT_FALSE(menu->buttons->activeSelf());
    // The same handler folds the menu out and in, depending on isOpen. Folding out pauses the game
    // at once.
    menu->OnBackClick();
    EXPECT_TRUE(menu->isOpen);
    EXPECT_TRUE(menu->buttons->activeSelf());
    EXPECT_FALSE(game()->IsRunning);
    EXPECT_TRUE(menu->anim->IsPlaying("Open"));
    // The menu folds in while the game is paused: the state stays AimBall.
    menu->OnBackClick();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_TRUE(menu->anim->IsPlaying("Close"));
    Seconds(0.1f);
    EXPECT_FALSE(game()->IsRunning) << "not before the close clip ends";
    // Together with the 0.1 s above this is 0.5 s, past the 0.3 s close clip whose end sets the
    // game running again.
    Seconds(0.4f);
    EXPECT_TRUE(game()->IsRunning);
}

TEST_F(PauseMenu, RestartLeavesItFoldedInAndActsOnlyWhileAiming) {
    menu->OnBackClick();
    // Unlike a fold-in by the back button, a restart hides the buttons at once, without waiting
    // for the close clip.
    menu->OnResetClick();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_FALSE(menu->buttons->activeSelf());
    Frames(3);
    ASSERT_TRUE(game()->IsRunning);
    menu->OnBackClick();
    EXPECT_TRUE(menu->isOpen) << "the next press folds it out again";
    menu->HidePanel();
    Seconds(0.5f);
    EXPECT_TRUE(game()->IsRunning);

    // Away from AimBall the same press does nothing: the menu stays folded in and the game is not
    // paused.
    game()->SetState(GameState::UpdateBallAfterKick);
    menu->OnBackClick();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_TRUE(game()->IsRunning);
}

}  // namespace
