/*
 * Checks how ConfigManager loads exported tables and tuning assets and what it remembers about
 * each outcome. Tables come from JSON files that the tests write to a scratch folder, and a fresh
 * manager is obtained by resetting the engine. The outcomes differ: a loaded table stays cached, a
 * missing one is looked up again at the next request, and a malformed one stays null for that
 * manager. The two tuning assets keep even a missing file as their answer.
 */
#include "framework/config/ConfigManager.h"
#include "framework/config/ConfigAssetLoading.h"

#include <gtest/gtest.h>

#include "engine/time/EngineLoop.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchResourceFolder.h"

namespace {

// Tables whose assets the fixtures below never write.
struct MissingTable : ConfigTable<LevelConfigsData> {
    // The name is also the file name: this table is looked up as MissingTable.json in the folder
    // asked for.
    static constexpr std::string_view className = "MissingTable";
};
// A data class without an exported-table name.
struct NotATable : ConfigTable<LevelConfigsData> {};

// Compared as a whole with the logged error, so a change to the wording in the manager has to be
// made here too.
const char* kMissingLine = "MissingTable对应的配置表未导出,重新导出检查路径==>Configs/ExcelExport/";

class ConfigManagerTest : public EngineTest {
protected:
    // A manager that has loaded nothing yet.
    static ConfigManager* Fresh() {
        // Callers must go on with the returned pointer, because `manager` was taken in SetUp,
        // before this reset.
        EngineLoop::Reset();
        return ConfigManager::Instance();
    }

    // `folder` is joined directly to the file name and so needs its closing slash. `rows` is the
    // inside of the array: objects separated by commas, without brackets.
    void WriteLevels(const std::string& folder, const std::string& rows) {
        res.Write(folder + "LevelConfigs.json", R"({"SheetName": "LevelConfigs", "dataArray": [)" + rows + "]}");
    }

    void SetUp() override {
        EngineTest::SetUp();
        manager = ConfigManager::Instance();
    }

    ScratchResourceFolder res;
    ConfigManager* manager = nullptr;
};

}  // namespace

TEST_F(ConfigManagerTest, TableLoadsOnceAndStaysCached) {
    WriteLevels("Configs/ExcelExport/", R"({"id": "1", "config": "A"})");
    LevelConfigs* first = manager->GetConfigs<LevelConfigs>();
    ASSERT_NE(first, nullptr);
    // Same id, other content: an answer of "A" below can only come from the table loaded first.
    WriteLevels("Configs/ExcelExport/", R"({"id": "1", "config": "B"})");
    Resources::SetRootPath(res.path());  // drops the resource cache: only the manager's remains
    EXPECT_EQ(manager->GetConfigs<LevelConfigs>(), first);
    EXPECT_EQ(manager->FindConfigData<LevelConfigs>("1")->config, "A");
}

TEST_F(ConfigManagerTest, MissingTableLogsEachTimeAndIsRetried) {
    LogCapture log;
    EXPECT_EQ(manager->GetConfigs<MissingTable>(), nullptr);
    EXPECT_EQ(manager->GetConfigs<MissingTable>(), nullptr);
    EXPECT_EQ(manager->FindConfigData<MissingTable>("1"), nullptr);
    // Three lines for three calls: FindConfigData fetches the table the same way and reports its
    // absence as well.
    EXPECT_EQ(log.errors(), (std::vector<std::string>(3, kMissingLine)));

    res.Write("Configs/ExcelExport/MissingTable.json", R"({"dataArray": [{"id": "1"}]})");
    log.Clear();
    // The same manager now finds the table, so the earlier absence was not cached.
    ASSERT_NE(manager->GetConfigs<MissingTable>(), nullptr);
    EXPECT_NE(manager->FindConfigData<MissingTable>("1"), nullptr);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ConfigManagerTest, OtherFolderLoadsButTheMessageNamesTheExportFolder) {
    WriteLevels("Configs/Other/", R"({"id": "7"})");
    LevelConfigs* table = manager->_GetConfigs<LevelConfigs>("Configs/Other/");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->dataList().at(0).id, "7");

    LogCapture log;
    EXPECT_EQ(Fresh()->_GetConfigs<MissingTable>("Configs/Other/"), nullptr);
    // The file was looked for in Configs/Other/, yet the expected line is the fixed one that names
    // the export folder.
    EXPECT_EQ(log.errors(), std::vector<std::string>{kMissingLine});
}

TEST_F(ConfigManagerTest, ClassWithoutTableNameIsRefusedEveryTime) {
    LogCapture log;
    EXPECT_EQ(manager->GetConfigs<NotATable>(), nullptr);
    EXPECT_EQ(manager->GetConfigs<NotATable>(), nullptr);
    // A class without its own className gets a different message from that of a missing file, once
    // per call.
    EXPECT_EQ(log.errors(), (std::vector<std::string>(2, "该方法只支持Excel配表导出使用")));
}

// Covers text that does not parse, rows of the wrong shape, and an id given as a number where text
// is expected.
TEST_F(ConfigManagerTest, MalformedTableIsReportedOnceAndCachedAsNull) {
    struct Case {
        const char* name;
        const char* content;
    } cases[] = {
        {"not JSON", "{\"dataArray\": ["},
        {"rows not a list", R"({"dataArray": {"id": "1"}})"},
        {"mistyped column", R"({"dataArray": [{"id": 1}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        res.Write("Configs/ExcelExport/LevelConfigs.json", c.content);
        // Setting the root drops cached resources, so the content of the previous case cannot be
        // served again.
        Resources::SetRootPath(res.path());
        ConfigManager& fresh = *Fresh();
        LogCapture log;
        EXPECT_EQ(fresh.GetConfigs<LevelConfigs>(), nullptr);
        EXPECT_EQ(log.errors().size(), 1u);
        // The file is valid from here on, but this manager keeps its null and logs nothing more;
        // the table is not read again.
        WriteLevels("Configs/ExcelExport/", R"({"id": "1"})");
        EXPECT_EQ(fresh.GetConfigs<LevelConfigs>(), nullptr);
        EXPECT_EQ(fresh.FindConfigData<LevelConfigs>("1"), nullptr);
        EXPECT_EQ(log.errors().size(), 1u);
    }
}

TEST_F(ConfigManagerTest, FindConfigDataByTextId) {
    // Ids are compared as text: "01" does not find "1", and "1" does not match "10". Of the two
    // rows with id "1" the first wins, so "again" is never returned.
    WriteLevels("Configs/ExcelExport/", R"({"id": "1", "config": "first"}, {"id": "2", "config": "two"},
                                           {"id": "1", "config": "again"}, {"id": "10", "config": "ten"})");
    struct Case {
        const char* id;
        const char* config;  // null: no row
    } cases[] = {{"1", "first"}, {"2", "two"}, {"10", "ten"}, {"3", nullptr}, {"01", nullptr}, {"", nullptr}};
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const LevelConfigsData* row = manager->FindConfigData<LevelConfigs>(c.id);
        if (!c.config) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->config, c.config);
        }
    }
    // An absent id is an answer, not an error.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ConfigManagerTest, TuningAssetFailureIsKeptForTheRun) {
    // Asking before the files exist is what fixes the answer: the manager remembers null and does
    // not notice the files written next.
    EXPECT_EQ(manager->globalConfig(), nullptr);
    EXPECT_EQ(manager->ABTestConfig(), nullptr);
    res.Write("Configs/GlobalConfig.json", R"({"globalSetting": {"MaxLevelStep": 9}})");
    res.Write("Configs/ABTestConfig.json", R"({"testAB": 1})");
    EXPECT_EQ(manager->globalConfig(), nullptr);
    EXPECT_EQ(manager->ABTestConfig(), nullptr);

    // Only a manager made after a reset reads the files. The asset sets a single field, so a
    // partial file is enough to load.
    ConfigManager& fresh = *Fresh();
    const GlobalConfig* config = fresh.globalConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->globalSetting.MaxLevelStep, 9);
    EXPECT_EQ(fresh.globalConfig(), config);
    ASSERT_NE(fresh.ABTestConfig(), nullptr);
    EXPECT_EQ(fresh.ABTestConfig()->testAB, 1);
}
