/*
 * Tests how GlobalConfig and its nested sections convert to and from JSON. Reading is lenient
 * about absent sections and fields, which keep their defaults, but strict about values that are
 * present and of the wrong type. Enumerations are accepted by name or by number and written back
 * by name.
 */
#include "framework/config/GlobalConfig.h"
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

using nlohmann::json;

// The literal leaves out debugSetting and signinSetting entirely and most fields of the others, so
// both absent sections and absent fields are covered.
TEST(GlobalConfig, MissingFieldsKeepDefaultsAndSectionsParse) {
    auto config = json::parse(R"({
        "globalSetting": {"MaxLevelStep": 12, "LevelStarScores": "1,2,3", "r_ball": 0.05},
        "itemSetting": {"initItemCounts": [{"item": "gold", "count": 7}, {"item": "cue1"}]},
        "soundSetting": {"gameSuccessShowStar": ["a", "b"]}
    })").get<GlobalConfig>();
    EXPECT_EQ(config.globalSetting.MaxLevelStep, 12);
    EXPECT_EQ(config.globalSetting.LevelStarScores, "1,2,3");
    EXPECT_FLOAT_EQ(config.globalSetting.r_ball, 0.05f);
    EXPECT_EQ(config.globalSetting.BallEnterScore, 0);
    // The second entry has no count and must read as 0; the comparison also fixes the order of the
    // list.
    EXPECT_EQ(config.itemSetting.initItemCounts,
              (std::vector<ItemData>{ItemData("gold", 7), ItemData("cue1", 0)}));
    EXPECT_TRUE(config.signinSetting.itemCounts.empty());
    EXPECT_EQ(config.soundSetting.gameSuccessShowStar, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(config.debugSetting.openAllLevel);
}

TEST(GlobalConfig, EnumsReadByNameOrNumber) {
    struct Case {
        const char* debug;
        ABVersion ab;
        LogType log;
        LanguageType language;
    } cases[] = {
        {R"({"abVersion": "B", "debugLogType": "Warning", "debugLanauageType": "Korean"})", ABVersion::B,
         LogType::Warning, LanguageType::Korean},
        {R"({"abVersion": 1, "debugLogType": 0, "debugLanauageType": 14})", ABVersion::A, LogType::Error,
         LanguageType::Vietnamese},
        {R"({"debugLanauageType": "Arabic"})", ABVersion::A, LogType::Log, LanguageType::Arabic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debug);
        auto debug = json::parse(c.debug).get<GlobalConfig::DebugSetting>();
        EXPECT_EQ(debug.abVersion, c.ab);
        EXPECT_EQ(debug.debugLogType, c.log);
        EXPECT_EQ(debug.debugLanauageType, c.language);
    }
}

TEST(GlobalConfig, UnknownEnumOrMistypedFieldIsAParseError) {
    // The numeric cases are near misses: 0 is just below ABVersion::A, 15 is one past Vietnamese,
    // and 1.5 is a number but not a whole one.
    for (const char* text : {
             R"({"debugSetting": {"abVersion": "C"}})",
             R"({"debugSetting": {"abVersion": 0}})",
             R"({"debugSetting": {"debugLanauageType": "Klingon"}})",
             R"({"debugSetting": {"debugLanauageType": 15}})",
             R"({"debugSetting": {"debugLogType": 1.5}})",
             R"({"globalSetting": {"MaxLevelStep": "ten"}})",
             R"({"itemSetting": {"initItemCounts": {"item": "gold"}}})",
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(json::parse(text).get<GlobalConfig>(), json::exception);
    }
}

TEST(GlobalConfig, WritesEveryFieldAndReadsItBack) {
    GlobalConfig config;
    config.globalSetting.FloorMaps = "a,b";
    config.debugSetting.abVersion = ABVersion::B;
    config.debugSetting.debugLanauageType = LanguageType::Thai;
    config.soundSetting.LastBallEnter = "last";
    json j = config;
    EXPECT_EQ(j["debugSetting"]["abVersion"], "B");
    EXPECT_EQ(j["debugSetting"]["debugLanauageType"], "Thai");
    // The sizes catch a field that is declared but not written out. Adding or removing a setting
    // means changing the matching count here.
    EXPECT_EQ(j["globalSetting"].size(), 36u);
    EXPECT_EQ(j["debugSetting"].size(), 23u);
    EXPECT_EQ(j["soundSetting"].size(), 33u);
    auto back = j.get<GlobalConfig>();
    EXPECT_EQ(back.globalSetting.FloorMaps, "a,b");
    EXPECT_EQ(back.debugSetting.debugLanauageType, LanguageType::Thai);
    EXPECT_EQ(back.soundSetting.LastBallEnter, "last");
}
