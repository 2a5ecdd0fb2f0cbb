// Changing the cue mid-level and the cue skills' banners, on the shipped game screen: the owned
// cues best quality first, the equipped one selected, a tap equips; each skill kind's banner and
// what it sends.
#include <string>
#include <vector>

#include "balls/Ball.h"
#include "balls/cue/PoolCue.h"
#include "engine/anim/Animation.h"
#include "engine/events/EventBus.h"
#include "engine/events/EventListener.h"
#include "engine/render/Camera.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/game/GameManager.h"
#include "flow/items/ItemManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "screens/game/GamePanel.h"
#include "screens/game/GamePanelPoolCue.h"
#include "screens/game/GamePanelPoolCueSkillTips.h"
#include "screens/kit/UIModelCamera.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace Billiard;

namespace {

// Turns each event it hears into a short string in arrival order, so one vector comparison checks
// what was sent, how often and in which order.
class SkillEvents : public EventListener {
    EVENT_LISTENER(SkillEvents, EventListener) {
        bind.On(UIEvent::ShowAddHeartAnim, &SkillEvents::OnHearts);
        bind.On(UIEvent::ShowExtroStarBySkill, &SkillEvents::OnStar);
        bind.On(UIEvent::ShowAddGameProp, &SkillEvents::OnProp);
        bind.On(GamePanelEventEnum::PoolCuePanelSelected, &SkillEvents::OnSelected);
    }
    std::vector<std::string> seen;
    void OnHearts(Vector3, int count) { seen.push_back("hearts " + std::to_string(count)); }
    void OnStar(Vector3) { seen.push_back("star"); }
    void OnProp(Vector3, ItemData item) { seen.push_back("prop " + item.item); }
    void OnSelected(std::string cue) { seen.push_back("selected " + cue); }
};

class CueTest : public ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        // The level is set after OnGameStart, so nothing that call resets can undo the choice of
        // level 12.
        GlobalValue::OnGameStart();
        GlobalValue::SetCurLevelID("12");
        events = GameObject::Create("SkillEvents")->AddComponent<SkillEvents>();
    }
    void TearDown() override {
        // GameManager is shared between tests and some of them leave it in AimBall. Left there,
        // the next test's first tap could open the popup when it expects a refusal.
        GameManager::Instance()->SetState(GameState::PrepareScene);
        GlobalValue::OnGameStart();
        ShippedScreenTest::TearDown();
    }
    // A count of 1 is what makes a cue owned; setting it back to 0 takes the cue away.
    static void Own(std::initializer_list<const char*> cues) {
        for (const char* c : cues) ItemManager::Instance()->SetItemCount(c, 1);
    }
    void OpenScreen() {
        UIManager::Instance()->Open<GamePanel>();
        panel = UIManager::Instance()->GetPanel<GamePanel>();
        ASSERT_NE(panel, nullptr);
        // Passing true also finds components on inactive objects, which is needed because the
        // popup and the banners start hidden.
        button = panel->GetComponentInChildren<GamePanelShowPoolCueButton>(true);
        skills = panel->GetComponentInChildren<GamePanelPoolCueSkillTips>(true);
        ASSERT_TRUE(button && skills && button->poolCuePanel);
        Frame();
    }
    GameObject* Popup() const { return button->poolCuePanel->gameObject(); }
    // Calls the button's handler directly with a blank event, so no hit test is involved, then
    // plays two frames for the popup and its list to react.
    void Tap() {
        PointerEventData e;
        button->OnPointerClick(e);
        Frames(2);
    }
    GamePanelPoolCueList* List() const { return panel->GetComponentInChildren<GamePanelPoolCueList>(true); }
    std::vector<GamePanelPoolCueItem*> Cells() const {
        std::vector<GamePanelPoolCueItem*> cells;
        // Keeps the list's own cell order, which the tests compare with the expected cue order.
        // Cells of another type are skipped.
        for (const Ref<ListViewItemBase>& c : List()->activeItemCells)
            if (auto* item = dynamic_cast<GamePanelPoolCueItem*>(c.get())) cells.push_back(item);
        return cells;
    }
    static int Quality(const std::string& cue) {
        // The row is used without a null check, so the cue must exist in the item table.
        return ConfigManager::Instance()->FindConfigData<ItemConfigs>(cue)->quality;
    }
    // The banners on screen now.
    std::vector<std::string> Banners() const {
        std::vector<std::string> names;
        // A banner counts as shown by its own active flag alone. The names returned are compared
        // with the cue's prefab name, such as PoolCue_07.
        for (const Ref<GameObject>& t : skills->tips)
            if (t && t->activeSelf()) names.push_back(t->name());
        return names;
    }

    GamePanel* panel = nullptr;
    GamePanelShowPoolCueButton* button = nullptr;
    GamePanelPoolCueSkillTips* skills = nullptr;
    SkillEvents* events = nullptr;
};

TEST_F(CueTest, OwnedCuesBestQualityFirst) {
    struct Case {
        std::initializer_list<const char*> owned;
        size_t count;
    };
    for (const Case& c : {Case{{"cue1"}, 1}, Case{{"cue1", "cue3", "cue4", "cue8"}, 4},
                          Case{{"cue2", "cue10", "cue5", "cue6", "cue9"}, 5}}) {
        Own(c.owned);
        std::vector<int> qualities;
        for (const PoolCueLevelConfigsData* row : GamePanelPoolCueList::OwnedCues()) {
            // A cue must come back once, as its level 1 row, whatever other levels the table holds
            // for it; the count below would catch extra rows.
            EXPECT_TRUE(PoolCueManager::Instance()->IsUnlock(row->cueid)) << row->cueid;
            EXPECT_EQ(row->level, 1) << "base rows";
            qualities.push_back(Quality(row->cueid));
        }
        EXPECT_EQ(qualities.size(), c.count);
        // Read backwards the qualities must not fall, so read forwards they must not rise. Equal
        // neighbours pass: 3, 1, 1 reads as 1, 1, 3.
        EXPECT_TRUE(std::is_sorted(qualities.rbegin(), qualities.rend())) << "highest first";
        // The item counts outlive the loop pass. Without this the last case would find nine cues
        // instead of five, as those of the earlier cases would still be owned.
        for (const char* cue : c.owned) ItemManager::Instance()->SetItemCount(cue, 0);
    }
}

TEST_F(CueTest, ThePopupOpensWhileAimingWithTheEquippedCueSelected) {
    Own({"cue1", "cue3", "cue8"});
    // The equipped cue is the middle one by quality, so a list that simply selected its first cell
    // would fail below.
    PoolCueManager::Instance()->SetEquip("cue3");
    OpenScreen();
    EXPECT_FALSE(Popup()->activeSelf());
    Tap();
    EXPECT_FALSE(Popup()->activeSelf()) << "not while the balls roll";
    GameManager::Instance()->SetState(GameState::AimBall);
    Tap();
    ASSERT_TRUE(Popup()->activeSelf());
    const std::vector<GamePanelPoolCueItem*> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    const char* order[] = {"cue8", "cue3", "cue1"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->data->cueid, order[i]);
        // Exactly the second cell may be selected, and its equip mark has to agree with the
        // selection.
        EXPECT_EQ(cells[i]->IsSelect(), i == 1);
        EXPECT_EQ(cells[i]->equipObj->activeSelf(), i == 1) << "the mark on the selected cell only";
    }
    EXPECT_EQ(PoolCueManager::Instance()->GetEquipPoolCueID(), "cue3") << "opening equips nothing";
    // Drops whatever opening the popup sent, so the comparison after the click sees that click's
    // events only.
    events->seen.clear();

    // The cell pointers were collected before this click and are read again after it, so equipping
    // must update the existing cells and not rebuild the list.
    ClickOn(cells[0]->transform());
    EXPECT_EQ(PoolCueManager::Instance()->GetEquipPoolCueID(), "cue8");
    EXPECT_EQ(events->seen, std::vector<std::string>{"selected cue8"});
    EXPECT_TRUE(cells[0]->equipObj->activeSelf());
    EXPECT_FALSE(cells[1]->equipObj->activeSelf());
    Frames(30);
    EXPECT_TRUE(Photograph("game_cue_popup"));

    // Closing takes two stages: after 2 frames the popup is still active, and 30 frames later it
    // must be off. A longer close clip would need a longer wait here.
    button->poolCuePanel->onCloseClick();
    Frames(2);
    EXPECT_TRUE(Popup()->activeSelf()) << "the close clip plays first";
    Frames(30);
    EXPECT_FALSE(Popup()->activeSelf());
}

TEST_F(CueTest, WithOneCueItsCellIsSelectedAndTappingItKeepsIt) {
    Own({"cue2"});
    PoolCueManager::Instance()->SetEquip("cue2");
    OpenScreen();
    GameManager::Instance()->SetState(GameState::AimBall);
    Tap();
    const std::vector<GamePanelPoolCueItem*> cells = Cells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_TRUE(cells[0]->IsSelect());
    // Tapping the cell that is already selected must not toggle it off: the cue stays equipped and
    // the mark stays lit.
    ClickOn(cells[0]->transform());
    EXPECT_EQ(PoolCueManager::Instance()->GetEquipPoolCueID(), "cue2");
    EXPECT_TRUE(cells[0]->equipObj->activeSelf());
}

TEST_F(CueTest, AModelThatArrivesAfterItsCellMovedOnIsDropped) {
    Own({"cue1", "cue3"});
    OpenScreen();
    GameManager::Instance()->SetState(GameState::AimBall);
    Tap();
    GamePanelPoolCueItem* cell = Cells().at(0);
    // Gives the cell's model a few frames to arrive before it is examined.
    Frames(5);
    ASSERT_NE(cell->showObject, nullptr) << "the cell shows its cue's model";
    EXPECT_EQ(cell->showObject->layer(), cell->renderLayer);
    EXPECT_EQ(cell->showObject->GetComponent<PoolCue>(), nullptr) << "a picture, not a cue";
    // The popup's model camera sees the model where its cell is, inside the list.
    auto* fit = panel->GetComponentInChildren<UIModelCamera>(true);
    ASSERT_NE(fit, nullptr);
    const Camera* camera = fit->GetComponent<Camera>();
    // The culling mask holds one bit per layer, so a model on layer 5, for example, needs bit 32
    // set to be drawn by this camera.
    EXPECT_TRUE(camera->cullingMask & (1 << cell->renderLayer));
    const Vector3 model = cell->showObject->transform()->position();
    const Vector3 seen = camera->WorldToScreenPoint(model);
    // World x and y must come out as the same screen x and y to within half a pixel. That
    // one-to-one mapping is what puts the model's picture on top of its cell.
    EXPECT_NEAR(seen.x, model.x, 0.5f);
    EXPECT_NEAR(seen.y, model.y, 0.5f);
    // A depth nearer than the near clip plane would cut the model out of the picture even with x
    // and y right.
    EXPECT_GT(seen.z, camera->nearClipPlane);
    EXPECT_TRUE(camera->pixelRect().Contains(Vector2(seen.x, seen.y)));
    EXPECT_TRUE(fit->viewport->WorldBounds().Contains(Vector2(seen.x, seen.y)));
    // A Ref turns false once its object is destroyed, so the test can ask about the model
    // afterwards, which a raw pointer would not allow.
    Ref<GameObject> late = GameObject::Create("LateModel");
    // Plays the part of a load that finishes late: the path differs from the one the cell shows
    // now. The cell has to destroy the newcomer and keep its present model.
    cell->OnModelLoaded("PoolCue_09", late.get());
    Frame();
    EXPECT_FALSE(late) << "a path the cell no longer shows";
    EXPECT_NE(cell->showObject, nullptr);
}

// Each skill kind at the start of an attempt: the banner shown and what flies in after half its clip.
TEST_F(CueTest, SkillBannersByKind) {
    struct Case {
        const char* cue;
        bool banner;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"cue1", false, {}},              // no skill
        {"cue2", true, {"hearts 1"}},     // ExtroMoveSteps,1
        {"cue3", true, {}},               // ExtendBallLine
        {"cue4", true, {}},               // ShowWhiteBallCollideLine
        {"cue5", false, {}},              // AddRandomProp: only when a prop is drawn
        {"cue6", true, {"star"}},         // ExtroStarOnPass
        {"cue7", false, {}},              // AddBallRate: only with a gold flyer
        {"cue8", false, {}},              // ImmuneBall,BlockBall1 with no such ball
    };
    Own({"cue1", "cue2", "cue3", "cue4", "cue5", "cue6", "cue7", "cue8"});
    OpenScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        PoolCueManager::Instance()->SetEquip(c.cue);
        // Banners left from the previous cue would still be active and would be counted for this
        // one.
        for (const Ref<GameObject>& t : skills->tips) t->SetActive(false);
        events->seen.clear();
        // This event starts an attempt for the skills, so the cue has to be equipped before it is
        // sent.
        EventBus::Send(GameEventEnum::LevelResetComplete);
        const std::string model = PoolCueManager::Instance()->GetEquipPoolCueData()->prefab;
        // Compares the whole list, so a second banner beside the right one fails as well.
        EXPECT_EQ(Banners(), c.banner ? std::vector<std::string>{model} : std::vector<std::string>{});
        const float half = skills->GetComponent<Animation>()->clip->length / 2;
        // The two waits bracket the middle of the clip. For a clip of 2 s, half is 60 frames:
        // nothing may be sent by frame 54, and everything must be by frame 66.
        Frames(static_cast<int>(half * 60) - 6);
        EXPECT_TRUE(events->seen.empty()) << "not before half the clip";
        Frames(12);
        EXPECT_EQ(events->seen, c.sent);
    }
}

TEST_F(CueTest, SkillsThatWaitForTheirMoment) {
    Own({"cue5", "cue7", "cue8"});
    OpenScreen();
    const float clip = skills->GetComponent<Animation>()->clip->length;

    PoolCueManager::Instance()->SetEquip("cue7");
    EventBus::Send(GameEventEnum::LevelResetComplete);
    // The attempt has started with cue7 equipped, yet its banner must hold back until the tip for
    // the gold flyer arrives.
    EventBus::Send(UIEvent::ShowBlockTip, BlockBallType::BlockBall3_SPLICE);
    EXPECT_TRUE(Banners().empty()) << "another kind of ball";
    EventBus::Send(UIEvent::ShowBlockTip, BlockBallType::BlockBall6_GLODFLY);
    EXPECT_EQ(Banners(), std::vector<std::string>{"PoolCue_07"});

    PoolCueManager::Instance()->SetEquip("cue5");
    EventBus::Send(GameEventEnum::LevelResetComplete);
    // Cleared after the reset event, so that only what the drawn prop causes is recorded.
    events->seen.clear();
    EventBus::Send(UIEvent::ShowSkillTipByAddRandomPropPool, ItemData("clearBallProp", 1));
    // Nothing here hides cue7's banner by hand, so this also requires that it is gone by now.
    EXPECT_EQ(Banners(), std::vector<std::string>{"PoolCue_05"});
    // Thirty frames per second of clip is half its length at 60 frames a second, with 6 frames to
    // spare.
    Frames(static_cast<int>(clip * 30) + 6);
    EXPECT_EQ(events->seen, std::vector<std::string>{"prop clearBallProp"});

    // The immune cue's banner only with its ball on the table.
    PoolCueManager::Instance()->SetEquip("cue8");
    GameObject* go = GameObject::Create("BlockBall1");
    // The ball is put straight into the manager's list, with no table set up. Only its object's
    // name is given, and it must be there before the reset event below.
    SceneObjectManager::Instance()->balls.push_back(go->AddComponent<Ball>());
    for (const Ref<GameObject>& t : skills->tips) t->SetActive(false);
    EventBus::Send(GameEventEnum::LevelResetComplete);
    EXPECT_EQ(Banners(), std::vector<std::string>{"PoolCue_08"});
    // The list is emptied before the object is destroyed, so the shared manager is not left
    // holding a destroyed ball.
    SceneObjectManager::Instance()->balls.clear();
    Object::Destroy(go);
}

TEST_F(CueTest, ExtraMoveHeartsAreGrantedAgainOnEveryRetry) {
    Own({"cue2"});
    PoolCueManager::Instance()->SetEquip("cue2");
    GlobalValue::SetMaxMoveSteps(10);
    OpenScreen();
    // No reset event is sent for the first grant: opening the screen has to bring it. 180 frames
    // are three seconds, enough for the banner and the heart's flight.
    Frames(180);
    EXPECT_EQ(GlobalValue::MaxMoveSteps(), 11) << "one heart landed";
    GlobalValue::SetMaxMoveSteps(10);  // the retry's reset
    EventBus::Send(GameEventEnum::LevelResetComplete);
    Frames(180);
    // The limit was put back to 10, so 11 means exactly one new heart: 10 would mean none on the
    // retry, and 12 a double grant.
    EXPECT_EQ(GlobalValue::MaxMoveSteps(), 11);
}

}  // namespace
