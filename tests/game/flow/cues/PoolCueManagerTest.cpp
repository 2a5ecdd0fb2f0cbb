// The cue collection on the shipped cue table, with the inventory and the player record in a
// scratch data folder. Expectations are read from the table's rows where they are data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventBus.h"
#include "engine/events/EventListener.h"
#include "engine/time/EngineLoop.h"
#include "flow/cues/PoolCueInfo.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/items/ItemManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/localisation/LanauageManager.h"
#include "framework/state/GlobalValue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// Keeps the three kinds of event in one list, as a short word and an id, so a test can compare a
// whole sequence at once. Its size counts the kinds together.
class CueEvents : public EventListener {
    EVENT_LISTENER(CueEvents, EventListener) {
        bind.On(GamePanelEventEnum::PoolCueLevelChange, &CueEvents::OnLevel);
        bind.On(GamePanelEventEnum::PoolCueEquipChange, &CueEvents::OnEquip);
        bind.On(UIEvent::ShowSkillTipByAddRandomPropPool, &CueEvents::OnSkillTip);
    }
    std::vector<std::string> seen;
    void OnLevel(std::string id) { seen.push_back("level " + id); }
    void OnEquip(std::string id) { seen.push_back("equip " + id); }
    void OnSkillTip(ItemData prop) { seen.push_back("tip " + prop.item); }
};

class Cues : public ::testing::Test {
protected:
    // The listener is created after the reset, so it belongs to the loop the test runs in. A
    // failed assertion here makes gtest skip the test body.
    void SetUp() override {
        EngineLoop::Reset();
        events = GameObject::Create("CueEvents")->AddComponent<CueEvents>();
        // Cues come only from this test: the start-up's initial items are not granted here.
        ASSERT_EQ(items()->GetItemCount("cue1"), 0);
    }
    // GlobalValue is static and outlives a test. The skills test ends with 0.25 and 0.45 in the
    // two fields zeroed by hand, and a later test in the same process would start from them.
    void TearDown() override {
        GlobalValue::OnGameStart();
        // The per-level reset keeps these two.
        GlobalValue::AddBlockBall6Probability = 0.0f;
        GlobalValue::ExtendMaxBallLineLength = 0.0f;
        GlobalValue::SetCurLevelID("0");
        EngineLoop::Reset();
    }

    static PoolCueManager* cues() { return PoolCueManager::Instance(); }
    static ItemManager* items() { return ItemManager::Instance(); }
    // A reference to the live record, so a test can plant a state such as a top-level cue without
    // going through the manager.
    static PlayerDataManager::PlayerData& record() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }
    static PoolCueLevelConfigs& table() { return *ConfigManager::Instance()->GetConfigs<PoolCueLevelConfigs>(); }
    static void Frame() { EngineLoop::Step(0.02f); }
    // The row is dereferenced unchecked, so the cue must have that level in the table. That is why
    // the first test asserts a maximum of at least 2 before asking for level 2.
    static std::vector<ItemData> CostOf(const std::string& cue, int level) {
        return ItemManager::Deserialize(table().Find(cue, level)->cost);
    }
    // The comparison yields 0 or 1, so a log line counts once however often the text occurs in it.
    int UseCueEvents() const {
        int n = 0;
        for (const auto& line : log.lines()) n += line.message.find("TrackEvent : use_cue:") != std::string::npos;
        return n;
    }

    // Members are built before SetUp runs, so the scratch folder is in place before the inventory
    // is first read.
    ScratchDataFolder folder;
    LogCapture log;
    CueEvents* events = nullptr;
};

TEST_F(Cues, LevelsAndCostsFromTheTable) {
    const int max = cues()->GetPoolCueMaxLevel("cue3");
    ASSERT_GE(max, 2);
    EXPECT_EQ(cues()->GetPoolCueLevel("cue3"), 0);
    // The quoted cost belongs to the row above the current level: level 0 asks for row 1, level 1
    // for row 2.
    EXPECT_EQ(cues()->GetPoolCueUpgradeCost("cue3"), CostOf("cue3", 1));  // not owned: its price

    items()->AddItemCount("cue3", 1);
    EXPECT_EQ(cues()->GetPoolCueLevel("cue3"), 1);
    EXPECT_EQ(cues()->GetPoolCueUpgradeCost("cue3"), CostOf("cue3", 2));
    EXPECT_FALSE(cues()->CanUpgradePoolCue("cue3"));
    EXPECT_FALSE(cues()->HaveValidUpgradePool());
    // Adding just the amounts in row 2 turns both answers, so holding the exact price is enough.
    items()->AddItemCounts(CostOf("cue3", 2));
    EXPECT_TRUE(cues()->CanUpgradePoolCue("cue3"));
    EXPECT_TRUE(cues()->HaveValidUpgradePool());

    // At the top there is no next row, so the cost is nullopt rather than an empty list, and the
    // upgrade is refused although the level 2 price is still in the inventory.
    record().cueLevels = {{"cue3", max}};
    EXPECT_EQ(cues()->GetPoolCueUpgradeCost("cue3"), std::nullopt);
    EXPECT_FALSE(cues()->CanUpgradePoolCue("cue3"));
    EXPECT_EQ(cues()->GetPoolCueLevelData("cue3")->level, max);
    EXPECT_EQ(cues()->GetPoolCueLevelData("cue3", max + 1), nullptr);
    // Level 0, a cue not owned, falls back to row 1, while a level past the top gives null.
    // Callers must check for null in the second case.
    EXPECT_EQ(cues()->GetPoolCueLevelData("cue3", 0), table().Find("cue3", 1));
}

TEST_F(Cues, BuyCostShowsTheFragmentsOfAStarsThenFragmentsPrice) {
    const std::vector<ItemData> price = CostOf("cue4", 1);
    ASSERT_EQ(price.size(), 2u);
    ASSERT_EQ(price[0].item, ItemKey::gold);
    // One entry of the two-part price is returned, and the fragments win over the gold that stands
    // before them.
    EXPECT_EQ(cues()->GetPoolCueBuyCost("cue4"), price[1]);

    PoolCueLevelConfigsData* base = table().Find("cue4", 1);
    // A copy, because the loop overwrites the row in the table itself. EXPECT does not stop the
    // test, so the shipped cost is put back even after a mismatch.
    const std::string shipped = base->cost;
    struct Case {
        const char* cost;
        std::optional<ItemData> shown;
    } cases[] = {{"frag_cue4,5,gold,3", ItemData("frag_cue4", 5)}, {"gold,7", ItemData("gold", 7)}, {"", std::nullopt}};
    // The position does not matter: "frag_cue4,5,gold,3" shows 5 fragments though they come first.
    // Without fragments the gold is shown, and an empty cost gives nullopt, not an item with count
    // 0.
    for (const Case& c : cases) {
        base->cost = c.cost;
        EXPECT_EQ(cues()->GetPoolCueBuyCost("cue4"), c.shown) << c.cost;
    }
    base->cost = shipped;
}

TEST_F(Cues, UpgradeUnlocksAndStopsAtTheTop) {
    const int max = cues()->GetPoolCueMaxLevel("cue2");
    cues()->SetUpgrade("cue2");  // the screen took the price: the cue is granted at level 1
    EXPECT_TRUE(cues()->IsUnlock("cue2"));
    EXPECT_EQ(cues()->GetPoolCueLevel("cue2"), 1);
    // Makes max further calls, one more than there are levels left. With a maximum of 5 that is 6
    // calls in all: levels 1 to 5, then one that stays at 5, and 6 events.
    for (int level = 2; level <= max + 1; ++level) cues()->SetUpgrade("cue2");
    EXPECT_EQ(cues()->GetPoolCueLevel("cue2"), max);
    EXPECT_EQ(events->seen.size(), static_cast<size_t>(max + 1));  // the top still announces
    EXPECT_EQ(events->seen.back(), "level cue2");

    // Level and ownership must come back from saved data after the reset. The count of 1 shows
    // that upgrades raise the level and do not add copies of the cue.
    EngineLoop::Reset();
    EXPECT_EQ(cues()->GetPoolCueLevel("cue2"), max);
    EXPECT_EQ(items()->GetItemCount("cue2"), 1);
}

TEST_F(Cues, HigherLevelRowsTakeTheBaseRowsSkill) {
    PoolCueLevelConfigsData* base = table().Find("cue5", 1);
    PoolCueLevelConfigsData* third = table().Find("cue5", 3);
    // Skill, description and prefab are made to differ from the base row, so the matches below can
    // come only from the lookup filling them in.
    third->skill.clear();
    third->skilldesc = "other";
    const std::string model = third->prefab;
    third->prefab.clear();
    PoolCueLevelConfigsData* row = cues()->GetPoolCueLevelData("cue5", 3);
    // The same pointer means the base values are written into the table row, not into a copy. The
    // change outlasts the call, which is why the prefab is put back at the end.
    EXPECT_EQ(row, third);
    EXPECT_EQ(row->skill, base->skill);
    EXPECT_EQ(row->skilldesc, base->skilldesc);
    EXPECT_EQ(row->prefab, base->prefab);
    third->prefab = model;
}

TEST_F(Cues, EquipNeedsAnOwnedCueAndReportsTheFirstUseOnce) {
    EXPECT_EQ(cues()->GetEquipPoolCueID(), "");  // nothing owned, nothing equipped

    // With none equipped, the first owned cue in table order is taken.
    items()->AddItemCount("cue3", 1);
    items()->AddItemCount("cue6", 1);
    EXPECT_EQ(cues()->GetEquipPoolCueID(), "cue3");
    EXPECT_TRUE(cues()->IsEquip("cue3"));
    EXPECT_EQ(cues()->GetEquipPoolCueData(), table().Find("cue3", 1));

    // Refused without an event. The empty list also shows that the automatic choice of cue3 above
    // was not announced as an equip.
    cues()->SetEquip("cue7");  // not owned
    EXPECT_EQ(cues()->GetEquipPoolCueID(), "cue3");
    EXPECT_TRUE(events->seen.empty());

    cues()->SetEquip("cue6");
    cues()->SetEquip("cue3");
    cues()->SetEquip("cue6");
    EXPECT_EQ(events->seen, (std::vector<std::string>{"equip cue6", "equip cue3", "equip cue6"}));
    // Three equips but two first uses, as the second equip of cue6 finds it in usedCueIDs. That
    // cue6 comes first in the list shows that the automatic pick of cue3 was not recorded as a
    // use.
    EXPECT_EQ(UseCueEvents(), 2);
    EXPECT_EQ(record().usedCueIDs, (std::vector<std::string>{"cue6", "cue3"}));

    cues()->SetNewPoolCueID("cue6");
    EngineLoop::Reset();
    EXPECT_EQ(cues()->GetEquipPoolCueID(), "cue6");
    EXPECT_EQ(cues()->GetNewPoolCueID(), "cue6");
}

TEST_F(Cues, SkillsSetTheLevelState) {
    // A skill is a name and, for some, a parameter after the comma. The check is a function
    // because it has to read GlobalValue after the skill is applied, not when the table is built.
    struct Case {
        const char* skill;
        std::function<bool()> applied;
    } cases[] = {
        {"ExtroStarOnPass,2", [] { return GlobalValue::ExtroStarCountOnPass == 2; }},
        {"ShowWhiteBallCollideLine", [] { return GlobalValue::ShowWhiteBallCollideLine; }},
        {"ImmuneBall,BlockBall8_SOIL", [] { return GlobalValue::ImmuneBallName == "BlockBall8_SOIL"; }},
        {"ExtendBallLine,0.45",
         [] { return GlobalValue::ExtendMaxBallLine && GlobalValue::ExtendMaxBallLineLength == 0.45f; }},
        {"AddBallRate,0.25", [] { return GlobalValue::AddBlockBall6Probability == 0.5f; }},  // added to 0.25
        {"AddRandomProp,4", [] { return GlobalValue::GetRamdomPropAfterGoalCount == 4; }},
        {"ExtroMoveSteps,1", [] { return GlobalValue::MaxMoveSteps() == 10 && GlobalValue::ExtroStarCountOnPass == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        GlobalValue::OnGameStart();
        GlobalValue::SetMaxMoveSteps(10);
        // The per-level reset keeps this value, so it is set for each case. 0.25 + 0.25 is exact
        // in binary, which makes the == 0.5f comparison reliable.
        GlobalValue::AddBlockBall6Probability = 0.25f;
        PoolCueLevelConfigsData row;
        row.skill = c.skill;
        // Starts off zero so that the check below proves the init resets the counter.
        cues()->ballEnterCounter = 5;
        cues()->InitPoolCueSkills(row);
        EXPECT_TRUE(c.applied());
        EXPECT_EQ(cues()->ballEnterCounter, 0);
    }
}

// Every third pocketed ball gives a prop: below the prop level at once, from it on through the
// skill tip.
TEST_F(Cues, RandomPropEveryNthPocketedBall) {
    const int enable = ConfigManager::Instance()->globalConfig()->globalSetting.EnablePropLevel;
    // Keeps enable - 1 at level 1 or above.
    ASSERT_GT(enable, 1);
    PoolCueLevelConfigsData row;
    row.skill = "AddRandomProp,3";
    struct Case {
        int level;
        int granted, tips;
    } cases[] = {{enable - 1, 3, 0}, {enable, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GlobalValue::SetCurLevelID(std::to_string(c.level));
        events->seen.clear();
        // The prop is picked at random, so the two counts are summed and the test does not depend
        // on which one comes.
        const int before = items()->GetItemCount(ItemKey::MoveStepProp) + items()->GetItemCount(ItemKey::ExtendLineProp);
        // Also restarts the count. Carrying the 1 over from the first case would give props on
        // balls 2, 5 and 8 and leave the counter at 2.
        cues()->InitPoolCueSkills(row);
        for (int ball = 1; ball <= 10; ++ball) EventBus::Send(GameEventEnum::BallEnterHole);
        const int after = items()->GetItemCount(ItemKey::MoveStepProp) + items()->GetItemCount(ItemKey::ExtendLineProp);
        EXPECT_EQ(after - before, c.granted);
        EXPECT_EQ(events->seen.size(), static_cast<size_t>(c.tips));
        // Balls 3, 6 and 9 give the props and set the counter back to 0. Ball 10 is the first of
        // the next three.
        EXPECT_EQ(cues()->ballEnterCounter, 1);
    }
}

// The cue card follows the cue picked on the screen and its level changes.
TEST_F(Cues, CueCardShowsThePickedCueAtItsLevel) {
    GameObject* card = GameObject::Create("PoolCueInfo");
    auto text = [card](const char* name) { return GameObject::Create(name, card->transform())->AddComponent<Text>(); };
    // The labels are wired before the first frame and before the pick is sent, since the card
    // writes into them when it is told of a cue.
    PoolCueInfo* info = card->AddComponent<PoolCueInfo>();
    info->nameText = text("Name");
    info->powerText = text("Power");
    info->aimText = text("Aim");
    info->rotText = text("Rot");
    info->skillText = text("Skill");
    info->levelText = text("Level");
    info->rankImage = GameObject::Create("Rank", card->transform())->AddComponent<Image>();
    Frame();

    EventBus::Send(GamePanelEventEnum::PoolCuePanelSelected, std::string("cue3"));
    const PoolCueLevelConfigsData* base = table().Find("cue3", 1);
    const ItemConfigsData* item = ConfigManager::Instance()->FindConfigData<ItemConfigs>("cue3");
    EXPECT_EQ(info->nameText->text(), LanauageManager::Instance()->GetString(item->name));
    // Guards the line above, which would also pass if the lookup merely returned the key.
    EXPECT_NE(info->nameText->text(), item->name) << "the name is a text key";
    EXPECT_EQ(info->powerText->text(), std::to_string(base->power));
    EXPECT_EQ(info->skillText->text(), LanauageManager::Instance()->GetString(base->skilldesc));
    EXPECT_EQ(info->levelText->text(), "") << "not owned";
    ASSERT_TRUE(info->rankImage->sprite);

    // The first call grants the cue at level 1, the second raises it to 2. No new pick is sent, so
    // the card must refresh on the level change.
    cues()->SetUpgrade("cue3");
    cues()->SetUpgrade("cue3");
    EXPECT_EQ(info->levelText->text(), "Lv. 2");
    EXPECT_EQ(info->aimText->text(), std::to_string(table().Find("cue3", 2)->aim));
    EXPECT_EQ(info->rotText->text(), std::to_string(table().Find("cue3", 2)->rot));
}

}  // namespace
