// The shipped cue collection screen, driven with the pointer: the list opens on the first cue,
// cues are unlocked, upgraded and equipped with the player record checked after, shortages spend
// nothing, the tutorial's taps advance only when they succeed, and the preview spins on after a
// drag and comes to rest.
#include <optional>

#include "balls/cue/PoolCue.h"
#include "engine/events/EventBus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/guide/GuideSteps.h"
#include "flow/items/ItemManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/localisation/LanauageManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "screens/poolcue/PoolCueButtons.h"
#include "screens/poolcue/PoolCueList.h"
#include "screens/poolcue/PoolCueModelView.h"
#include "screens/poolcue/PoolCuePanel.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

// A listener writes down what the cue screen announces while the tests tap its buttons through the
// scripted pointer. Prices come from the loaded config tables and are granted exactly, so a
// purchase that takes too much or too little shows up in the item counts. Results are then read
// from the items, the player record, the recorded events and the buttons' visibility. The listener
// has to exist before the screen opens, and cues are selected by stepping forward from the first
// entry. The spin of the preview is also tested alone, with hand-fed time steps.
class CueScreenEvents : public EventListener {
    EVENT_LISTENER(CueScreenEvents, EventListener) {
        bind.On(GamePanelEventEnum::PoolCuePanelSelected, &CueScreenEvents::OnSelected);
        bind.On(UIEvent::FoucsPoolCueEquipBtn, &CueScreenEvents::OnFocusEquip);
    }
    // Cue ids in the order they were announced: front() is the selection made on opening, back()
    // the current one.
    std::vector<std::string> selected;
    // Counts the requests to focus the equip button, so a repeated one shows as well as a missing
    // one.
    int focusEquip = 0;
    void OnSelected(std::string id) { selected.push_back(id); }
    void OnFocusEquip() { ++focusEquip; }
};

// Holds the listener and finds the screen's controls afresh by path at each call, so no pointer to
// a closed panel is kept between openings.
class CueScreen : public ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        HalverySDK::Instance()->Init();
        // Created before a test can open the screen; later it would miss the selection announced
        // during opening.
        events = GameObject::Create("Events")->AddComponent<CueScreenEvents>();
        Frames(2);
    }
    void TearDown() override {
        // The screen is closed while the scene still stands, and the two frames below let the
        // closing run before the base class takes things down.
        UIManager::Instance()->Close<PoolCuePanel>(false, false);
        Frames(2);
        // A static that would carry the tutorial step into the next test, where the buttons behave
        // differently.
        GlobalValue::Guide2Step = Guide2StepEnum::None;
        ShippedScreenTest::TearDown();
    }
    static ItemManager* items() { return ItemManager::Instance(); }
    static PoolCueManager* cues() { return PoolCueManager::Instance(); }
    static PlayerDataManager::PlayerData& record() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }
    // Level 1 is the price of unlocking, and a higher level the price of reaching it. The row must
    // exist, as the result of Find is used directly.
    static std::vector<ItemData> CostOf(const std::string& cue, int level) {
        return ItemManager::Deserialize(ConfigManager::Instance()->GetConfigs<PoolCueLevelConfigs>()->Find(cue, level)->cost);
    }
    // Adds to what is already held. The exact price granted from zero therefore leaves zero after
    // the purchase.
    static void Grant(const std::vector<ItemData>& cost) {
        for (const ItemData& i : cost) items()->AddItemCount(i.item, i.count);
    }

    PoolCuePanel* Open() {
        UIManager::Instance()->Open<PoolCuePanel>();
        // Two thirds of a second for the opening to settle before buttons are looked at or tapped.
        Frames(40);
        return UIManager::Instance()->GetPanel<PoolCuePanel>();
    }
    template <class T>
    T* Part(const std::string& path) const {
        // Null comes back when the screen is closed, the path is missing or the object lacks the
        // component, so a test can check before use.
        PoolCuePanel* panel = UIManager::Instance()->GetPanel<PoolCuePanel>();
        Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    PoolCueList* List() const { return Part<PoolCueList>("Cues/List"); }
    PoolCueUpgradeButton* Upgrade() const { return Part<PoolCueUpgradeButton>("Controls/Upgrade"); }
    PoolCueEquipButton* Equip() const { return Part<PoolCueEquipButton>("Controls/Equip"); }
    PoolCueModelView* Preview() const { return Part<PoolCueModelView>("Preview"); }
    // A null reference counts as not shown, the same as a hidden object.
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Shown(const MonoBehaviour* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Selects the list's entry for `cue` with the next button.
    void SelectCue(const std::string& cue) {
        // Assumes the list stands on its first entry, as it does after Open: the loop taps once
        // for each row before the wanted one, so the third cue takes two taps. An unknown id walks
        // the whole list and fails on the check below.
        const auto rows = cues()->GetPoolCueBaseConfigDatas();
        for (size_t i = 0; i < rows.size() && rows[i]->cueid != cue; ++i)
            Tap(List()->nextBtn->transform());
        ASSERT_EQ(events->selected.back(), cue);
    }
    void Tap(Transform* t) {
        // A shortage can bring up a store dialog, which would lie over the screen and take the
        // pointer's click.
        CloseStoreDialogs();
        ClickOn(t);
    }
    bool MoreGoldAsked() const {
        // Accepts the dialog itself or a log line naming its resource, since either proves it was
        // asked for. Clear the log first, or an older line will count.
        return UIManager::Instance()->GetPanel("MoreGoldPanel") != nullptr || log.AnyContains("UI/MoreGoldPanel/MoreGoldPanel");
    }

    CueScreenEvents* events = nullptr;
};

TEST_F(CueScreen, OpensOnTheFirstCueAndStepsThroughTheList) {
    ASSERT_NE(Open(), nullptr);
    const auto rows = cues()->GetPoolCueBaseConfigDatas();
    // With a single cue the first and last entries would be the same, and the checks on both
    // arrows would contradict each other.
    ASSERT_GE(rows.size(), 2u);
    ASSERT_FALSE(events->selected.empty());
    EXPECT_EQ(events->selected.front(), rows.front()->cueid);
    PoolCueList* list = List();
    EXPECT_FALSE(Shown(list->preBtn));
    EXPECT_TRUE(Shown(list->nextBtn));
    SelectCue(rows.back()->cueid);
    EXPECT_EQ(list->selectIndex(), static_cast<int>(rows.size()) - 1);
    EXPECT_TRUE(Shown(list->preBtn));
    EXPECT_FALSE(Shown(list->nextBtn));
    // The selected cell is in view with its mark, and the preview shows the cue's model.
    bool marked = false;
    // Visits only the cells now active. If the selected one had no active cell, `marked` would
    // stay false, so the check covers scrolling as well as the mark.
    list->HandleEachActiveCell([&](ListViewItemBase* c) {
        auto* item = static_cast<PoolCueItem*>(c);
        if (item->IsSelect()) marked = Shown(item->selectObj) && list->IsInView(item->rectTransform());
    });
    EXPECT_TRUE(marked);
    EXPECT_EQ(Preview()->showPath, "PoolCues/" + cues()->GetPoolCueBaseConfigData(rows.back()->cueid)->prefab);
    Tap(list->preBtn->transform());
    EXPECT_EQ(events->selected.back(), rows[rows.size() - 2]->cueid);
}

TEST_F(CueScreen, UnlockUpgradeAndEquipThroughTheScreen) {
    items()->AddItemCount("cue1", 1);
    const std::vector<ItemData> price = CostOf("cue2", 1);
    // Exactly the unlock price, so the count of 0 for each cost item below shows that the full
    // price was taken.
    Grant(price);
    ASSERT_NE(Open(), nullptr);
    SelectCue("cue2");
    PoolCueUpgradeButton* up = Upgrade();
    EXPECT_TRUE(Shown(up->unLockBtn));
    EXPECT_FALSE(Shown(up->unLockUnvalidBtn));
    EXPECT_FALSE(Shown(Equip())) << "a cue not owned cannot be equipped";
    Tap(up->transform());
    EXPECT_TRUE(items()->HaveItem("cue2"));
    EXPECT_EQ(cues()->GetPoolCueLevel("cue2"), 1);
    for (const ItemData& i : price) EXPECT_EQ(items()->GetItemCount(i.item), 0) << i.item;

    // Equip: saved in the record, and the button goes.
    ASSERT_TRUE(Shown(Equip()));
    Tap(Equip()->transform());
    EXPECT_EQ(record().equipCue, "cue2");
    ASSERT_TRUE(record().usedCueIDs);
    // The hidden button shows that the screen took note of the equip, not just the record.
    EXPECT_FALSE(Shown(Equip()));
    ASSERT_TRUE(Preview()->showObject);
    EXPECT_TRUE(Preview()->showObject->activeInHierarchy()) << "the preview keeps its model through the equip";
    EXPECT_EQ(Preview()->showObject->transform()->parent(), Preview()->selfRootNode.get());
    // With the table cue's logic in it, an equip in a running scene would swap the model out.
    EXPECT_EQ(Preview()->showObject->GetComponentInChildren<Billiard::PoolCue>(true), nullptr);

    // Up to the top: the control hides there.
    const int max = cues()->GetPoolCueMaxLevel("cue2");
    // Starts at 2 because the unlock already gave level 1, and climbs one level at a time, since
    // each price buys only the next step.
    for (int level = 2; level <= max; ++level) {
        Grant(CostOf("cue2", level));
        // Items granted behind the screen's back do not redraw the button here, so it is told to
        // before its look is checked.
        up->UpdateView("cue2");
        ASSERT_TRUE(Shown(up->looks.upFull)) << level;
        Tap(up->transform());
        EXPECT_EQ(record().cueLevels->at("cue2"), level);
    }
    EXPECT_FALSE(Shown(up));
}

TEST_F(CueScreen, ShortagesSpendNothingStarsFirst) {
    const std::vector<ItemData> price = CostOf("cue3", 1);
    // The next line relies on the order of the two entries, stars first and fragments second.
    ASSERT_EQ(price.size(), 2u);
    const ItemData stars = price[0], frags = price[1];
    // Enough stars exactly, so the fragments are the only thing lacking in the first tap.
    items()->AddItemCount(stars.item, stars.count);
    // Three tenths in whole numbers: a price of 10 gives 3, and 20 gives 6. Multiplying before
    // dividing keeps it from falling to 0.
    const int part = frags.count * 3 / 10;
    items()->AddItemCount(frags.item, part);
    ASSERT_NE(Open(), nullptr);
    SelectCue("cue3");
    PoolCueUpgradeButton* up = Upgrade();
    EXPECT_TRUE(Shown(up->unLockUnvalidBtn));
    EXPECT_TRUE(Shown(up->looks.fragLock));
    const auto* full = static_cast<RectTransform*>(up->looks.fragFull->transform());
    const auto* bar = static_cast<RectTransform*>(up->looks.fragLock->transform()->parent());
    // The bar fills in proportion: 3 of 10 fragments on a full width of 200 must give 60. The
    // width is a float, so the division does not truncate.
    EXPECT_NEAR(bar->rect().width, full->rect().width * part / frags.count, 0.5f);
    EXPECT_EQ(up->looks.fragNumTxt->text(), std::to_string(part) + "/" + std::to_string(frags.count));

    // Drops earlier messages, so the shortage found below can only come from this tap.
    log.Clear();
    Tap(up->transform());
    EXPECT_TRUE(log.AnyContains("frag_not_enough"));
    EXPECT_FALSE(items()->HaveItem("cue3"));
    // Both items are checked, because taking the stars before noticing the missing fragments would
    // lose them to a refused purchase.
    EXPECT_EQ(items()->GetItemCount(stars.item), stars.count);
    EXPECT_EQ(items()->GetItemCount(frags.item), part);

    // Short of both: the stars are what is reported.
    items()->ReduceItemCount(stars.item, 1);
    log.Clear();
    Tap(up->transform());
    EXPECT_TRUE(log.AnyContains("star_not_enough"));
    EXPECT_FALSE(log.AnyContains("frag_not_enough"));
    EXPECT_TRUE(MoreGoldAsked());
    EXPECT_FALSE(items()->HaveItem("cue3"));
}

TEST_F(CueScreen, ACueWithAOneEntryCostShowsAndSells) {
    PoolCueLevelConfigsData* row = ConfigManager::Instance()->GetConfigs<PoolCueLevelConfigs>()->Find("cue4", 1);
    // A copy of the text, not a reference, because the row itself is overwritten on the next line.
    const std::string shipped = row->cost;
    // One item and its count, where the price of cue3 has two entries. It is set before the screen
    // opens, so the button is drawn from it.
    row->cost = "gold,7";
    items()->AddItemCount(ItemKey::gold, 7);
    ASSERT_NE(Open(), nullptr);
    SelectCue("cue4");
    PoolCueUpgradeButton* up = Upgrade();
    EXPECT_TRUE(Shown(up->unLockBtn));
    EXPECT_EQ(up->looks.glodCostTxt->text(), "7");
    EXPECT_EQ(up->looks.fragNumTxt->text(), "");
    Tap(up->transform());
    EXPECT_TRUE(items()->HaveItem("cue4"));
    EXPECT_EQ(items()->GetItemCount(ItemKey::gold), 0);
    // The row belongs to the loaded table that other tests read too, so its price goes back.
    row->cost = shipped;
}

TEST_F(CueScreen, TheTutorialMovesToTheEquipButtonOnlyOnceTheUnlockHappened) {
    ASSERT_NE(Open(), nullptr);
    SelectCue("cue2");
    // Set only after the cue is selected, so the pointer taps in SelectCue happen outside the
    // tutorial.
    GlobalValue::Guide2Step = Guide2StepEnum::FocusUnlockButton;
    PoolCueUpgradeButton* up = Upgrade();
    // Sends the tutorial's click straight to the button without the pointer, so the result depends
    // on the button's own handling.
    up->gameObject()->SendMessage("OnGuideClick");
    EXPECT_EQ(GlobalValue::Guide2Step, Guide2StepEnum::FocusUnlockButton) << "too few stars: still on the unlock";
    EXPECT_EQ(events->focusEquip, 0);
    EXPECT_FALSE(items()->HaveItem("cue2"));

    // The same message now succeeds; the only thing changed since the refusal is the granted
    // price.
    Grant(CostOf("cue2", 1));
    up->gameObject()->SendMessage("OnGuideClick");
    EXPECT_TRUE(items()->HaveItem("cue2"));
    // Exactly one request after two clicks: the refused one must not have asked for the focus.
    EXPECT_EQ(events->focusEquip, 1);
    EXPECT_EQ(GlobalValue::Guide2Step, Guide2StepEnum::FocusEquipButton);
    // During the tutorial the equip button shows even on the equipped cue.
    cues()->SetEquip("cue2");
    // The equip above went through the manager and not the screen, so the button is told by hand
    // to look at the cue again.
    Equip()->OnSelectedChange("cue2");
    EXPECT_TRUE(Shown(Equip()));
    Equip()->gameObject()->SendMessage("OnGuideClick");
    EXPECT_EQ(record().equipCue, "cue2");
    EXPECT_EQ(GlobalValue::Guide2Step, Guide2StepEnum::ShowCloseFinger);
    EXPECT_FALSE(Shown(Equip()));
}

TEST(CuePreview, ADragSpinsOnAndComesToRest) {
    // There is no fixture here to clear the engine, so the test does it at both ends.
    EngineLoop::Reset();
    GameObject* go = GameObject::Create("Preview");
    auto* view = go->AddComponent<PoolCueModelView>();
    view->DragSpeedY = 200;
    view->Spin(0.1f, 0.1f);
    // The turn uses the speed from before the slowdown: 200 x 0.1 = 20 degrees. Slowing first
    // would give 19.
    EXPECT_FLOAT_EQ(view->RotationOffset.y, 20.0f);
    EXPECT_FLOAT_EQ(view->DragSpeedY, 190.0f) << "slowed by rotationDrag x dt";
    // A two-second step must not turn the cue by 380 degrees. The cap of 0.333 s makes it about
    // 63.
    view->Spin(2.0f, 2.0f);
    EXPECT_FLOAT_EQ(view->RotationOffset.y, 20.0f + 190.0f * PoolCueModelView::kMaxStep) << "a long frame counts as 0.333 s";
    // A step of 0.1 s takes 10 off the speed and at most 190 is left, so 19 steps would do. The
    // rest of the hundred show that it stays at rest.
    for (int i = 0; i < 100; ++i) view->Spin(0.1f, 0.1f);
    EXPECT_EQ(view->DragSpeedY, 0.0f) << "rests at 0, not swinging across it";
    const float rest = view->RotationOffset.y;
    view->Spin(0.1f, 0.1f);
    EXPECT_EQ(view->RotationOffset.y, rest);

    // While the finger is down, nothing turns but the drag itself.
    view->DragSpeedY = 300;
    // The speed is 300, yet the angle must not move: while dragging, Spin leaves the turning to
    // the pointer.
    view->isDragging = true;
    view->Spin(0.1f, 0.1f);
    EXPECT_EQ(view->RotationOffset.y, rest);
    EngineLoop::Reset();
}

TEST_F(CueScreen, DraggingThePreviewTurnsTheCue) {
    ASSERT_NE(Open(), nullptr);
    PoolCueModelView* view = Preview();
    ASSERT_TRUE(view->showObject);
    const Vector2 c = Centre(view->transform());
    script->Touch(c);
    // Six moves of 20 pixels, 120 in all. At 0.1 degree per pixel that is about 12 degrees, which
    // leaves room above the 5 asked for below.
    for (int i = 1; i <= 6; ++i) script->Touch(c + Vector2(20.0f * i, 0));
    script->Release();
    // The script holds a press, six moves and a release, and eight frames are run for these eight
    // entries.
    Frames(8);
    const float afterDrag = view->RotationOffset.y;
    EXPECT_GT(afterDrag, 5.0f) << "dragging right turns it (sensitivity -0.1 degree per pixel)";
    Frames(30);
    EXPECT_GT(view->RotationOffset.y, afterDrag) << "and it spins on";
    // Nearly seven seconds, long enough for the spin to die away, so the angle compared below no
    // longer changes.
    Frames(400);
    EXPECT_EQ(view->DragSpeedY, 0.0f);
    const Quaternion turned = view->displayRoot->localRotation();
    // The offset can run below 0 or beyond a full turn, while Euler angles are read in 0 to 360:
    // -30 becomes 330, and 400 becomes 40.
    EXPECT_NEAR(turned.eulerAngles().y, std::fmod(view->RotationOffset.y + 360.0f, 360.0f), 0.01f);
}

TEST_F(CueScreen, ClosingShowsTheInterstitialOnlyWhenSwitchedOn) {
    for (bool on : {false, true}) {
        // Written and closed before the SDK is started again below, so that Init can find the
        // complete file with this pass's switch.
        std::FILE* f = std::fopen(data.File("remote_config.json").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, R"({"inter_cues_close": %s, "inter_interval": 0})", on ? "true" : "false");
        std::fclose(f);
        TarvoSdk::Init();
        Frames(2);
        ASSERT_NE(Open(), nullptr);
        // Drops what opening the screen logged, so an ad request found afterwards belongs to the
        // closing.
        log.Clear();
        Tap(UIManager::Instance()->GetPanel<PoolCuePanel>()->backBtn.get());
        Frames(30);
        EXPECT_EQ(UIManager::Instance()->GetPanel<PoolCuePanel>(), nullptr);
        EXPECT_EQ(log.AnyContains("ShowInterstitialAd"), on) << on;
        // Over three seconds for an ad shown by this pass to end before the screen is used again.
        Frames(200);
    }
}

TEST_F(CueScreen, LooksInThreeLanguages) {
    items()->AddItemCount("cue1", 1);
    items()->AddItemCount("frag_cue1", 3);
    items()->AddItemCount(ItemKey::gold, 20);
    for (LanguageType language : {LanguageType::English, LanguageType::Russian, LanguageType::Arabic}) {
        LanauageManager::Instance()->ChangeCurrentLanauage(language);
        // The language is changed first and the screen then built anew, so the photograph shows a
        // fresh layout and not one switched while open. On the first pass there is nothing to
        // close.
        UIManager::Instance()->Close<PoolCuePanel>(false, false);
        Frames(3);
        ASSERT_NE(Open(), nullptr);
        EXPECT_TRUE(PhotographWithModels("screen_cues_" + std::string(ToEnumStr(language))));
    }
    // Still in the last language of the loop. SelectCue can be used because the screen was just
    // reopened and stands on its first cue.
    SelectCue("cue2");
    EXPECT_TRUE(PhotographWithModels("screen_cues_locked"));
    // The language belongs to a shared manager, so it is put back for the tests that follow.
    LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
}

}  // namespace
