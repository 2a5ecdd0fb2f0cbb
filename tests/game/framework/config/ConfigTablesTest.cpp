/*
 * Tests the spreadsheet-exported tables by parsing short JSON literals into table types and
 * querying the result. Columns and rows that are absent fall back to defaults, while values of the
 * wrong kind throw. The lookups differ on duplicates: FindById and the cue lookup return the first
 * matching row, whereas LanguageMap::Find returns the last. A failed lookup gives a null pointer,
 * so the tests check the pointer with ASSERT before reading through it.
 */
#include "framework/config/ConfigTables.h"
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// Goes through the same JSON conversion for each table type. Malformed text and mistyped values
// both surface as json::exception, which the error tests rely on.
template <class T>
T Parse(const char* text) {
    return json::parse(text).get<T>();
}

// The repeated "gold" id and the columns left out of the last two rows are deliberate: the tests
// below use them for duplicate handling and for defaults.
const char* kItems = R"({
  "SheetName": "ItemConfigs", "WorksheetName": "Items",
  "dataArray": [
    {"id": "gold", "name": "item_gold", "quality": 1, "type": 1},
    {"id": "cue1", "name": "item_cue1", "quality": 3, "type": 2},
    {"id": "gold", "name": "second_gold", "type": 1},
    {"id": "frag_cue1", "type": 3}
  ]})";

}  // namespace

TEST(ConfigTable, ParsesRowsInOrderWithMissingColumnsAtDefault) {
    auto items = Parse<ItemConfigs>(kItems);
    EXPECT_EQ(items.SheetName, "ItemConfigs");
    EXPECT_EQ(items.WorksheetName, "Items");
    ASSERT_EQ(items.dataList().size(), 4u);
    EXPECT_EQ(items.dataList()[1].id, "cue1");
    EXPECT_EQ(items.dataList()[1].quality, 3);
    EXPECT_EQ(items.dataList()[3].name, "");
    EXPECT_EQ(items.dataList()[3].quality, 0);
    // The list and the array are one storage: a patched row reads the same through both.
    items.dataList()[0].icon = "patched";
    EXPECT_EQ(items.dataArray[0].icon, "patched");
}

// A null array, an absent array and an empty array must be indistinguishable to callers, so
// position 0 and any id both give null instead of throwing.
TEST(ConfigTable, NullOrMissingRowsReadAsEmptyTable) {
    for (const char* text : {R"({"SheetName": "x", "dataArray": null})", R"({"SheetName": "x"})",
                             R"({"dataArray": []})"}) {
        SCOPED_TRACE(text);
        auto levels = Parse<LevelConfigs>(text);
        EXPECT_TRUE(levels.dataList().empty());
        EXPECT_EQ(levels.At(0), nullptr);
        EXPECT_EQ(levels.FindById("1"), nullptr);
    }
}

// Defaults cover absent columns only. A present value of the wrong type, or an object where the
// row array belongs, has to fail loudly and not turn into a zero or an empty table.
TEST(ConfigTable, MistypedColumnIsAParseError) {
    EXPECT_THROW(Parse<LevelConfigs>(R"({"dataArray": [{"id": "1", "ball": "yes"}]})"), json::exception);
    EXPECT_THROW(Parse<LevelConfigs>(R"({"dataArray": {"id": "1"}})"), json::exception);
}

TEST(ConfigTable, FindByIdReturnsFirstExactMatch) {
    auto items = Parse<ItemConfigs>(kItems);
    struct Case {
        const char* id;
        // An empty expected name differs from null: "frag_cue1" must be found although its row has
        // no name.
        const char* expectedName;  // null: no row
    } cases[] = {
        {"gold", "item_gold"},  // duplicate id: the first row wins
        {"cue1", "item_cue1"},
        {"frag_cue1", ""},
        {"Gold", nullptr},  // ordinal comparison, no case folding
        {"gold ", nullptr},
        {"", nullptr},
        {"missing", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const ItemConfigsData* row = items.FindById(c.id);
        if (!c.expectedName) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->name, c.expectedName);
        }
    }
}

TEST(ConfigTable, AtReadsByPositionAndRejectsOutside) {
    auto boxes = Parse<BoxAwardConfigs>(R"({"dataArray": [
        {"id": 1, "award": "gold,5"}, {"id": 2, "award": "cue2,1"}, {"id": 3, "award": ""}]})");
    struct Case {
        long long index;
        // The last index guards against narrowing: the low 32 bits of 1LL << 40 are all zero, so
        // an index cut down to 32 bits would wrongly return row 0.
        const char* award;
    } cases[] = {{0, "gold,5"}, {1, "cue2,1"}, {2, ""}, {3, nullptr}, {-1, nullptr}, {1LL << 40, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const BoxAwardConfigsData* row = boxes.At(c.index);
        if (!c.award) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->award, c.award);
        }
    }
}

TEST(PoolCueLevelConfigs, FindsCueByIdAndLevel) {
    auto cues = Parse<PoolCueLevelConfigs>(R"({"dataArray": [
        {"id": "a1", "cueid": "cue1", "level": 1, "power": 10, "uioffset": [1.5, -2]},
        {"id": "a2", "cueid": "cue1", "level": 2, "power": 20},
        {"id": "b1", "cueid": "cue2", "level": 1, "power": 30},
        {"id": "a2bis", "cueid": "cue1", "level": 2, "power": 99},
        {"id": "c1", "cueid": "cue10", "level": 1, "power": 40}]})");
    struct Case {
        const char* cueid;
        int level;
        const char* rowId;  // null: no row
    } cases[] = {
        {"cue1", 1, "a1"}, {"cue1", 2, "a2"},  // the first of two rows for one level
        {"cue2", 1, "b1"}, {"cue10", 1, "c1"}, {"cue1", 3, nullptr}, {"cue1", 0, nullptr},
        {"cue3", 1, nullptr}, {"cue", 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cueid) + "/" + std::to_string(c.level));
        const PoolCueLevelConfigsData* row = cues.Find(c.cueid, c.level);
        if (!c.rowId) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->id, c.rowId);
        }
    }
    // LevelCount counts rows, not distinct levels: a1, a2 and a2bis make 3 although only levels 1
    // and 2 exist. The "cue10" row is not included.
    EXPECT_EQ(cues.LevelCount("cue1"), 3);
    EXPECT_EQ(cues.LevelCount("cue2"), 1);
    EXPECT_EQ(cues.LevelCount("cue3"), 0);
    // Both offsets are exactly representable as floats, so plain equality is enough. The integer
    // -2 is converted to float on reading.
    EXPECT_EQ(cues.Find("cue1", 1)->uioffset, (std::vector<float>{1.5f, -2.0f}));
}

TEST(LanguageMap, LaterRowOfAKeyWinsAndMissingKeyIsNull) {
    auto map = Parse<LanguageMap>(R"({"dataArray": [
        {"key": "level_lock", "English": "Locked", "French": "Verrouillé", "Korean": "잠김"},
        {"key": "star_not_enough", "English": "first"},
        {"key": "star_not_enough", "English": "second"}]})");
    // Non-ASCII text must come through parsing unchanged, which the French column below checks.
    ASSERT_NE(map.Find("level_lock"), nullptr);
    EXPECT_EQ(map.Find("level_lock")->French, "Verrouillé");
    ASSERT_NE(map.Find("star_not_enough"), nullptr);
    EXPECT_EQ(map.Find("star_not_enough")->English, "second");
    EXPECT_EQ(map.Find("missing"), nullptr);
    EXPECT_EQ(map.Find(""), nullptr);
}

TEST(LanguageMap, GetStrPicksTheLanguageColumn) {
    LanguageMapData row;
    row.key = "k";
    // Give every column its own text so a swapped column shows.
    std::vector<std::pair<LanguageType, std::string*>> columns = {
        {LanguageType::Arabic, &row.Arabic},
        {LanguageType::ChineseSimplified, &row.ChineseSimplified},
        {LanguageType::ChineseTraditional, &row.ChineseTraditional},
        {LanguageType::English, &row.English},
        {LanguageType::French, &row.French},
        {LanguageType::German, &row.German},
        {LanguageType::Indonesian, &row.Indonesian},
        {LanguageType::Japanese, &row.Japanese},
        {LanguageType::Korean, &row.Korean},
        {LanguageType::Portuguese, &row.Portuguese},
        {LanguageType::Russian, &row.Russian},
        {LanguageType::Spanish, &row.Spanish},
        {LanguageType::Thai, &row.Thai},
        {LanguageType::Turkish, &row.Turkish},
        {LanguageType::Vietnamese, &row.Vietnamese},
    };
    // The text is built from the language's number, for example "text14" for Vietnamese, so all
    // fifteen columns differ. Every column is filled before any is read; otherwise a swapped
    // column could be compared while still empty.
    for (auto& [language, field] : columns) *field = "text" + std::to_string(static_cast<int>(language));
    for (auto& [language, field] : columns)
        EXPECT_EQ(LanguageTypeFieldMapExten::GetStr(row, language), *field) << static_cast<int>(language);
    // The languages run from 0 to 14, so 15 and -1 sit just outside both ends. GetStr then falls
    // back to the row's key, "k", which keeps a visible text on screen.
    EXPECT_EQ(LanguageTypeFieldMapExten::GetStr(row, static_cast<LanguageType>(15)), "k");
    EXPECT_EQ(LanguageTypeFieldMapExten::GetStr(row, static_cast<LanguageType>(-1)), "k");
}
