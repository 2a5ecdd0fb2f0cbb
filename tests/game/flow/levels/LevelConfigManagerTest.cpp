// Level loading in the shipped game scene: random balls, items the factory does not know, level
// ids without a row, the key-level queries and the one-time box and cue migration.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "balls/Ball.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigManager.h"
#include "tests/game/support/GameSceneFixture.h"

namespace {

using Billiard::Ball;

class LevelLoading : public GameSceneTest {
protected:
    // The tables are shared for the whole run: what a test changes in them is put back.
    void SetUp() override {
        GameSceneTest::SetUp();
        shippedLevels = table().dataArray;
        scene()->Show3DScene();
    }
    void TearDown() override {
        table().dataArray = shippedLevels;
        GameSceneTest::TearDown();
    }
    std::vector<LevelConfigsData> shippedLevels;

    static LevelConfigManager* levels() { return LevelConfigManager::Instance(); }
    static LevelConfigs& table() { return *ConfigManager::Instance()->GetConfigs<LevelConfigs>(); }
    static PlayerDataManager::PlayerData& record() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }

    static LevelEditorItemData Item(const std::string& name, float x, float z) { return {name, {x, 0, z}, {0, 0, 0}}; }
    // The number of the ball template each level ball was made from, by the level ball's name.
    static std::map<std::string, int> MadeFrom() {
        std::map<std::string, int> kinds;
        for (Ball* ball : scene()->sceneObjectsRoot->gameObject()->GetComponentsInChildren<Ball>()) {
            kinds[ball->gameObject()->name()] = ball->number;
        }
        return kinds;
    }
};

TEST_F(LevelLoading, RandomBallsAreDrawnFromTheRowSeededByTheLevel) {
    LevelEditorSceneData data;
    data.items = {Item("ClassicTable", 0, 0), Item("Ball0", -0.5f, 0), Item("Ball1", 0.2f, 0.2f),
                  Item("Ball2", 0.4f, -0.2f), Item("Ball9", 0.6f, 0), Item("BlockBall3", 0.2f, -0.3f)};
    LevelConfigsData* row = levels()->GetLevelConfigsData(12);
    ASSERT_NE(row, nullptr);
    row->randomballs = "3,5,7";
    levels()->CreateSceneItems(&data, row);
    const std::map<std::string, int> first = MadeFrom();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first.at("Ball0"), 0) << "the cue ball stays the cue ball";
    std::set<int> drawn;
    for (const auto& [name, number] : first) {
        if (name == "Ball0") continue;
        EXPECT_TRUE(number == 3 || number == 5 || number == 7) << name << " made from Ball" << number;
        drawn.insert(number);
    }
    EXPECT_GT(drawn.size(), 1u) << "four draws from three kinds";
    ASSERT_NE(LevelObject("BlockBall3"), nullptr) << "objects keep the item's own name";
    EXPECT_EQ(LevelObject("Ball2")->transform()->position(), Vector3(0.4f, 0, -0.2f));
    EXPECT_EQ(LevelObject("Ball2")->GetComponent<Ball>()->position(), Vector3(0.4f, 0, -0.2f));

    Random::InitState(99);  // whatever came before, the level draws the same again
    levels()->CreateSceneItems(&data, row);
    EXPECT_EQ(MadeFrom(), first);
}

TEST_F(LevelLoading, UnknownItemsAreLoggedAndSkipped) {
    LevelEditorSceneData data;
    data.items = {Item("ClassicTable", 0, 0), Item("Lamp", 0, 0), Item("Ball0", -0.5f, 0), Item("Ball1", 0.3f, 0)};
    levels()->CreateSceneItems(&data, nullptr);
    EXPECT_TRUE(log.AnyContains("Asset 没有 Lamp"));
    EXPECT_EQ(LevelObject("Lamp"), nullptr);
    EXPECT_NE(LevelObject("Ball1"), nullptr);
    EXPECT_NE(LevelObject("ClassicTable"), nullptr);
    EXPECT_EQ(data.GetTargetBallCount(), 1);
}

TEST_F(LevelLoading, LevelFilesByIdAndTheTutorialFile) {
    std::shared_ptr<LevelEditorSceneData> first = levels()->LoadLevelData("1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GlobalValue::PreLevelID, 1);
    EXPECT_GE(first->GetTargetBallCount(), 1);

    EXPECT_EQ(levels()->LoadLevelData("61"), nullptr);
    EXPECT_TRUE(log.AnyContains("LevelConfigs 中没有 Id = 61 的数据"));
    EXPECT_EQ(GlobalValue::PreLevelID, 1);

    // A level whose row names no file creates nothing and keeps the game going.
    table().dataArray[1].config = "NoSuchLevel";
    GlobalValue::SetCurLevelID("2");
    EXPECT_TRUE(levels()->LoadAndCreateLevelItems());
    EXPECT_EQ(scene()->sceneObjectsRoot.get(), nullptr);

    GlobalValue::BootGuideScene = true;
    std::shared_ptr<LevelEditorSceneData> guide = levels()->LoadLevelData("0");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(log.AnyContains("开始加载引导关数据 : GuideLevel"));
}

TEST_F(LevelLoading, KeyLevelQueries) {
    // 30 rows, keys on every row but the last two; the highest passed is 28: none after it.
    table().dataArray.resize(30);
    for (LevelConfigsData& row : table().dataArray) row.ball = 1;
    table().dataArray[28].ball = table().dataArray[29].ball = 0;
    record().playerMaxLevelID = 28;
    EXPECT_EQ(levels()->GetNextBallLevelID(), 70);
    EXPECT_EQ(levels()->GetCurrentBallLevelID(), 28);

    for (LevelConfigsData& row : table().dataArray) row.ball = 0;
    table().dataArray[4].ball = 1;
    record().playerMaxLevelID = 5;
    EXPECT_EQ(levels()->GetCurrentBallLevelID(), 5);
    EXPECT_EQ(levels()->GetNextBallLevelID(), 70);
    record().playerMaxLevelID = 0;
    EXPECT_EQ(levels()->GetCurrentBallLevelID(), 5) << "from the first row when nothing is passed";
    EXPECT_EQ(levels()->GetNextBallLevelID(), 5);
    EXPECT_TRUE(levels()->HaveBall("5"));
    EXPECT_FALSE(levels()->HaveBall("4"));
    EXPECT_FALSE(levels()->HaveBall("99"));
    EXPECT_EQ(levels()->GetLevelConfigsData(0), nullptr);
    EXPECT_EQ(levels()->GetLevelConfigsData(31), nullptr);
    EXPECT_EQ(levels()->GetLevelConfigsData(30), &table().dataArray[29]);
}

// Thirteen key levels passed: two boxes. The first box's reward is no cue and is skipped; the
// second grants its cue and marks it new; one key is left toward the next box.
TEST_F(LevelLoading, VersionMigrationGrantsTheBoxCuesOfTheKeysPassed) {
    int passed = 0, keys = 0;
    while (keys < 13) keys += table().dataArray[static_cast<size_t>(passed++)].ball > 0 ? 1 : 0;
    record().playerMaxLevelID = passed;
    BoxAwardConfigs& boxes = *ConfigManager::Instance()->GetConfigs<BoxAwardConfigs>();
    ASSERT_GE(boxes.dataArray.size(), 2u);
    const std::vector<ItemData> second = ItemManager::Deserialize(boxes.dataArray[1].award);
    ASSERT_TRUE(second[0].item.starts_with("cue"));
    ASSERT_FALSE(ItemManager::Deserialize(boxes.dataArray[0].award)[0].item.starts_with("cue"));
    const int gold = ItemManager::Instance()->GetItemCount(ItemKey::gold);

    levels()->UpdateCueAndBallOnVersionChange();
    EXPECT_EQ(record().boxKeyCount, 1);
    EXPECT_EQ(record().openBoxCount, 2);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount(second[0].item), second[0].count);
    EXPECT_EQ(PoolCueManager::Instance()->GetNewPoolCueID(), second[0].item);
    int expectedGold = gold;
    for (const ItemData& item : second) expectedGold += item.item == ItemKey::gold ? item.count : 0;
    EXPECT_EQ(ItemManager::Instance()->GetItemCount(ItemKey::gold), expectedGold);

    // Run again with the cue owned: nothing more is granted.
    levels()->UpdateCueAndBallOnVersionChange();
    EXPECT_EQ(ItemManager::Instance()->GetItemCount(second[0].item), second[0].count);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount(ItemKey::gold), expectedGold);

    // Fewer than six keys: no box, nothing changes.
    record().playerMaxLevelID = 3;
    record().boxKeyCount = 9;
    levels()->UpdateCueAndBallOnVersionChange();
    EXPECT_EQ(record().boxKeyCount, 9);
}

}  // namespace
