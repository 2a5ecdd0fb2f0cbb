/*
 * Follows a language choice from the device locale, through the saved record, to the strings,
 * fonts and materials handed out. The LocalisationTest cases work on a small table in scratch
 * folders and call Restart where they need a new run of the managers. The order of choice they pin
 * down is a forced debug language first, then the saved one, then the device's. A new locale is
 * set before the manager is first asked in that run.
 */
#include <gtest/gtest.h>

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/events/EventListener.h"
#include "framework/events/EventCatalogue.h"
#include "framework/storage/DataManager.h"
#include "framework/localisation/LanauageManager.h"
#include "tests/game/framework/localisation/LocalisationFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

TEST(LanauageSettingData, DeviceLanguageTable) {
    struct Case {
        const char* language;
        const char* country;
        LanguageType want;
    };
    // Belarusian maps to Russian, zh splits on the country with an empty country meaning
    // simplified, and a language without a column of its own, such as Italian, falls back to
    // English.
    const Case cases[] = {
        {"ar", "SA", LanguageType::Arabic},     {"be", "BY", LanguageType::Russian},
        {"ru", "RU", LanguageType::Russian},    {"zh", "", LanguageType::ChineseSimplified},
        {"zh", "CN", LanguageType::ChineseSimplified}, {"zh", "TW", LanguageType::ChineseTraditional},
        {"fr", "CA", LanguageType::French},     {"de", "AT", LanguageType::German},
        {"id", "ID", LanguageType::Indonesian}, {"ja", "JP", LanguageType::Japanese},
        {"ko", "KR", LanguageType::Korean},     {"pt", "BR", LanguageType::Portuguese},
        {"es", "MX", LanguageType::Spanish},    {"th", "TH", LanguageType::Thai},
        {"tr", "TR", LanguageType::Turkish},    {"vi", "VN", LanguageType::Vietnamese},
        {"en", "GB", LanguageType::English},    {"it", "IT", LanguageType::English},
        {"C", "", LanguageType::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.country);
        EXPECT_EQ(LanauageSettingData::FromDeviceLanguage(SystemLanguageFromLocale(c.language, c.country)), c.want);
    }
}

TEST(LanauageSettingData, StoresTheNumberAndReadsNamesToo) {
    // The record is written as the enum's number, Thai being 12, while reading takes either a
    // number or a name.
    EXPECT_EQ(nlohmann::json(LanauageSettingData{LanguageType::Thai}).dump(), R"({"languageType":12})");
    EXPECT_EQ(nlohmann::json::parse(R"({"languageType": 7})").get<LanauageSettingData>().languageType,
              LanguageType::Japanese);
    EXPECT_EQ(nlohmann::json::parse(R"({"languageType": "Korean"})").get<LanauageSettingData>().languageType,
              LanguageType::Korean);
    // 99 is outside the enum, so reading falls back to English instead of keeping the bad number.
    LogCapture log;
    EXPECT_EQ(nlohmann::json::parse(R"({"languageType": 99})").get<LanauageSettingData>().languageType,
              LanguageType::English);
}

TEST_F(LocalisationTest, SavedLanguageBeatsTheDeviceLanguage) {
    {
        ScopedSessionLocale belarusian("be_BY.UTF-8");
        EXPECT_EQ(Lang()->GetCurrentLanauage(), LanguageType::Russian);  // nothing saved yet
    }
    // Taking Russian from the device in the first run must leave no record, or the Italian run
    // below would still answer Russian.
    Restart();
    {
        ScopedSessionLocale italian("it_IT.UTF-8");
        EXPECT_EQ(Lang()->GetCurrentLanauage(), LanguageType::English);  // the default was never saved
        Lang()->ChangeCurrentLanauage(LanguageType::Japanese);
    }
    Restart();
    // A German device in the new run must not displace the saved Japanese.
    ScopedSessionLocale german("de_DE.UTF-8");
    EXPECT_EQ(Lang()->GetCurrentLanauage(), LanguageType::Japanese);
}

TEST_F(LocalisationTest, LookupByLanguageAndMissingKeys) {
    ScopedSessionLocale french("fr_FR.UTF-8");
    EXPECT_EQ(Lang()->GetString("level_lock"), "French:level");
    EXPECT_EQ(Lang()->GetString("level_lock", LanguageType::Korean), "Korean:level");
    // 40 has no column in the table, so the key itself comes back as the text.
    EXPECT_EQ(Lang()->GetString("level_lock", static_cast<LanguageType>(40)), "level_lock");
    EXPECT_TRUE(Lang()->HaveString("lv"));
    EXPECT_FALSE(Lang()->HaveString("no_such_key"));
    // Drops earlier messages, since the check below compares the whole error list with a single
    // entry.
    log.Clear();
    EXPECT_EQ(Lang()->GetString("no_such_key"), "no_such_key");
    EXPECT_EQ(log.errors(), std::vector<std::string>{"多语言缺少配置:no_such_key"});
}

// Counts the language-change events it hears.
class ChangeCounter : public EventListener {
    EVENT_LISTENER(ChangeCounter, EventListener) { bind.On(LanauageEvent::Change, &ChangeCounter::OnChange); }
    void OnChange() { ++heard; }
    int heard = 0;
};

TEST_F(LocalisationTest, ChangeSavesAndTellsListeners) {
    // The listener is a component, so it needs a GameObject, and it has to exist before the change
    // in order to hear it.
    auto* counter = GameObject::Create("Counter")->AddComponent<ChangeCounter>();
    Lang()->ChangeCurrentLanauage(LanguageType::Thai);
    EXPECT_EQ(counter->heard, 1);
    EXPECT_EQ(Lang()->GetCurrentLanauage(), LanguageType::Thai);
    EXPECT_TRUE(DataManager::Instance()->HaveItem("lanauageSetting"));
}

TEST_F(LocalisationTest, DebugLanguageIsForcedForTheRunOnly) {
    res.Write("Configs/GlobalConfig.json",
              R"({"debugSetting": {"debugLanauage": true, "debugLanauageType": "Vietnamese"}})");
    Lang()->ChangeCurrentLanauage(LanguageType::German);
    // The new run picks up the config written above and answers Vietnamese, while the record must
    // still say German: the forced language is not written back.
    Restart();
    EXPECT_EQ(Lang()->GetCurrentLanauage(), LanguageType::Vietnamese);
    EXPECT_EQ(DataManager::Instance()->GetItem<LanauageSettingData>("lanauageSetting")->languageType,
              LanguageType::German);
}

TEST_F(LocalisationTest, LanguageAssetsAndMaterialsByName) {
    res.Write("Fonts/Own.ttf", "not really a font, but a file");
    for (const char* m : {"Plain", "Outline", "Shadow"}) res.Write(std::string("Mats/") + m + ".mat.json", "{}");
    res.Write("Configs/Lanauage/Thai.json", R"({"font": "Fonts/Own", "commonMaterial": "Mats/Plain",
        "dropShadowMaterial": "Mats/Shadow", "outlineMaterial": "Mats/Outline"})");
    struct Case {
        const char* materialName;
        const char* want;
    };
    // When a name holds both words Outline wins, and the match is case-sensitive: "Drop shadow"
    // with a small s gets the common material, as does an empty name.
    const Case cases[] = {{"Title Outline", "Outline"},         {"Body Drop Shadow", "Shadow"},
                          {"Outline Drop Shadow", "Outline"},   {"", "Plain"},
                          {"Drop shadow", "Plain"},             {"Common", "Plain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.materialName);
        std::shared_ptr<Material> m = Lang()->GetLanauageFontMaterial(LanguageType::Thai, c.materialName);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->name(), c.want);
    }
    ASSERT_TRUE(Lang()->GetLanauageFont(LanguageType::Thai));
    EXPECT_TRUE(Lang()->GetLanauageFont(LanguageType::Thai)->filePath().ends_with("Fonts/Own.ttf"));
    // No asset: none, asked for once.
    EXPECT_EQ(Lang()->GetLanauageFont(LanguageType::Korean), nullptr);
    EXPECT_EQ(Lang()->GetLanauageFontMaterial(LanguageType::Korean, "Outline"), nullptr);
    // The missing asset still leaves an entry for Korean, so a later request can be answered from
    // the dictionary.
    EXPECT_EQ(Lang()->dicLanguageConfig.count(LanguageType::Korean), 1u);
}

}  // namespace
