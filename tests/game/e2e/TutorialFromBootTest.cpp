// A first start, headless, through the pointer: the boot goes straight into the tutorial level,
// the wheel and force-bar lessons are played, the win returns to the level map, whose target
// dialog starts level 1 and ends the first guide. Each step is photographed into
// build/screenshots/e2e_tutorial_*.png.
#include "flow/boot/BootScene.h"
#include "flow/game/GameManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/state/GlobalValue.h"
#include "screens/game/GamePanel.h"
#include "screens/guide/GuideGamePanel.h"
#include "screens/levelmap/LevelMapPanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "tests/game/e2e/WholeGameFixture.h"
#include "tests/game/support/TutorialMoves.h"

namespace {

// SetUp is not overridden, so no finished guide steps are written to the record; BootToLevel does
// write them, and its boot reaches the home screen.
class TutorialFromBoot : public WholeGameTest {
protected:
    // Reads the step from the save data, which can differ from GlobalValue::Guide1Step: after the
    // win the record holds GameSuccess while the live step is already ShowLevelTargetView.
    static int SavedGuide1() { return PlayerDataManager::Instance()->PlayerDataAccess()->saveData()->guide1Step; }
    static std::vector<std::string> GuideReports() { return TutorialMoves::GuideReports(); }
};

}  // namespace

TEST_F(TutorialFromBoot, AFreshStartPlaysTheTutorialLevelAndReturnsToTheLevelMap) {
    GameObject::Create("Boot")->AddComponent<BootScene>();
    GuideGamePanel* guide = WaitFor<GuideGamePanel>();
    ASSERT_NE(guide, nullptr) << "a fresh record boots into the tutorial level";
    EXPECT_EQ(UIManager::Instance()->GetPanel("HomePanel"), nullptr);
    EXPECT_EQ(GlobalValue::CurLevelID(), "0");
    EXPECT_TRUE(PhotographAll("e2e_tutorial_1_wheel"));

    auto frame = [] { Frame(); };
    TutorialMoves::DragWheel(*script, guide->kickDirView.get(), 30, frame);
    // Checked while the pointer is still down: the drag must reach BallFaceHole by itself, and the
    // release then moves the guide on to ShowKickTip.
    ASSERT_EQ(GlobalValue::Guide1Step, Guide1StepEnum::BallFaceHole) << "the aim found the pocket";
    script->Release();
    Frames(2);
    ASSERT_EQ(GlobalValue::Guide1Step, Guide1StepEnum::ShowKickTip);
    EXPECT_TRUE(PhotographAll("e2e_tutorial_2_force"));

    TutorialMoves::PullAndRelease(*script, guide->kickForceView->GetComponent<Billiard::GameKickForceView>(), frame);
    // Waits at most 900 frames for the win to clear BootGuideScene; the assertion after the loop
    // tells a win from a timeout.
    for (int i = 0; i < 900 && GlobalValue::BootGuideScene; ++i) Frame();
    ASSERT_FALSE(GlobalValue::BootGuideScene) << "the tutorial level is won";
    EXPECT_EQ(SavedGuide1(), static_cast<int>(Guide1StepEnum::GameSuccess));

    LevelMapPanel* map = WaitFor<LevelMapPanel>();
    ASSERT_NE(map, nullptr) << "the win lands on the level map";
    EXPECT_EQ(UIManager::Instance()->GetPanel<GuideGamePanel>(), nullptr);
    EXPECT_EQ(GlobalValue::Guide1Step, Guide1StepEnum::ShowLevelTargetView);
    EXPECT_TRUE(PhotographAll("e2e_tutorial_3_map"));
    // The whole list is compared, so a missing, repeated or reordered report fails. The seventh,
    // 1_7, must not be there yet, as it belongs to the play click below.
    const std::vector<std::string> reached{"action,1_1", "action,1_2", "action,1_3", "action,1_4", "action,1_5",
                                           "action,1_6"};
    EXPECT_EQ(GuideReports(), reached);

    // The level map's target dialog for level 1; its play button ends the first guide.
    LevelTargetPanel* target = WaitFor<LevelTargetPanel>();
    ASSERT_NE(target, nullptr);
    // The pointer is tested first, so a dialog without a finger fails the check instead of
    // dereferencing null.
    EXPECT_TRUE(target->finger && target->finger->activeSelf()) << "the dialog points at its play button";
    EXPECT_TRUE(PhotographAll("e2e_tutorial_4_target"));
    ClickOn(target->transform()->Find("Frame/Play"));
    ASSERT_NE(WaitFor<GamePanel>(), nullptr);
    EXPECT_EQ(SavedGuide1(), static_cast<int>(Guide1StepEnum::ClickPlayButton));
    EXPECT_EQ(GuideReports().back(), "action,1_7");
    // The tutorial ran as level 0, so the change to 1 shows that the play button started the next
    // level.
    EXPECT_EQ(GlobalValue::CurLevelID(), "1");
    EXPECT_TRUE(PhotographAll("e2e_tutorial_5_level1"));
}
