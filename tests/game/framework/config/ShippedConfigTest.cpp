// Checks of the shipped tuning asset and tables: everything parses, nothing is misspelt, and the
// tables agree with each other and with what the game's flow relies on.
#include "engine/assets/Resources.h"
#include "framework/config/ConfigManager.h"
#include "engine/assets/DataAsset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

using nlohmann::json;

namespace {

// Returns the raw JSON, before any conversion to a config type. After a failed load the null value
// still lets callers index it: a missing section then has no keys and shows up as a mismatch
// instead of a crash.
json ReadResource(const std::string& path) {
    std::shared_ptr<json> asset = Resources::Load<json>(path);
    EXPECT_NE(asset, nullptr) << path;
    return asset ? *asset : json();
}

// Throws where ReadResource only records a failure, because Tables dereferences these pointers
// while it is being constructed and cannot continue with a null one.
template <class T>
std::shared_ptr<T> Loaded(const char* path) {
    std::shared_ptr<T> asset = Resources::Load<T>(path);
    if (!asset) throw std::runtime_error(std::string(path) + " did not load");
    return asset;
}

// Empty parts in the middle are kept, but a trailing separator adds none: "a,,b" gives "a", "",
// "b", while "a," gives just "a". Empty text gives an empty list.
std::vector<std::string> Split(const std::string& text, char sep = ',') {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
    return parts;
}

// Item lists are "id,count,id,count,...".
std::vector<ItemData> ItemList(const std::string& text) {
    std::vector<ItemData> items;
    auto parts = Split(text);
    EXPECT_EQ(parts.size() % 2, 0u) << text;
    // "gold,5,cue2,1" becomes gold x 5 and cue2 x 1. The bound i + 1 keeps an odd last part from
    // being read as a pair, and std::stoi throws if a count does not start with a number.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) items.emplace_back(parts[i], std::stoi(parts[i + 1]));
    return items;
}

// Every key of `stored` is a field of T and every field of T is stored.
template <class T>
void ExpectSameKeys(const json& stored, const std::string& where) {
    // A default object written to JSON supplies the list of field names, so the check follows the
    // type without a second list to maintain. It depends on the writer emitting every field,
    // defaults included.
    json fields = T{};
    std::set<std::string> want, have;
    for (auto& [k, v] : fields.items()) want.insert(k);
    for (auto& [k, v] : stored.items()) have.insert(k);
    EXPECT_EQ(have, want) << where;
}

// The shipped assets, read the way the config manager reads them.
struct Tables {
    // The shared pointers own the assets and must stay declared above the references below:
    // members are initialised in declaration order, and each reference is bound by dereferencing
    // its pointer.
    std::shared_ptr<GlobalConfig> configAsset = Loaded<GlobalConfig>("Configs/GlobalConfig");
    std::shared_ptr<ItemConfigs> itemsAsset = Loaded<ItemConfigs>("Configs/ExcelExport/ItemConfigs");
    std::shared_ptr<LevelConfigs> levelsAsset = Loaded<LevelConfigs>("Configs/ExcelExport/LevelConfigs");
    std::shared_ptr<BoxAwardConfigs> boxesAsset = Loaded<BoxAwardConfigs>("Configs/ExcelExport/BoxAwardConfigs");
    std::shared_ptr<PoolCueLevelConfigs> cuesAsset =
        Loaded<PoolCueLevelConfigs>("Configs/ExcelExport/PoolCueLevelConfigs");
    std::shared_ptr<LanguageMap> textsAsset = Loaded<LanguageMap>("Configs/ExcelExport/LanguageMap");
    const GlobalConfig& config = *configAsset;
    ItemConfigs& items = *itemsAsset;
    LevelConfigs& levels = *levelsAsset;
    BoxAwardConfigs& boxes = *boxesAsset;
    PoolCueLevelConfigs& cues = *cuesAsset;
    LanguageMap& texts = *textsAsset;

    // Collects distinct cue ids in order of first appearance. The table holds one row per cue
    // level, so the same cueid repeats.
    std::vector<std::string> CueIds() const {
        std::vector<std::string> ids;
        for (const auto& row : cues.dataArray)
            if (std::find(ids.begin(), ids.end(), row.cueid) == ids.end()) ids.push_back(row.cueid);
        return ids;
    }
};

// Loads the assets on first use and shares them between tests, which must therefore leave them
// unchanged. If loading throws, the static stays uninitialised and the next call tries again, so
// each test that needs the tables reports the failure itself.
Tables& Shipped() {
    static Tables tables;
    return tables;
}

}  // namespace

TEST(ShippedConfig, AbSwitchIsAtItsDefault) {
    auto ab = Resources::Load<ABTestConfig>("Configs/ABTestConfig");
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->testAB, 0);
}

// Works on the raw JSON because the typed reader fills absent fields with defaults, so a misspelt
// key would go unnoticed after conversion. Each section is compared separately, since the
// top-level comparison sees only section names.
TEST(ShippedConfig, TuningAssetHasExactlyTheDeclaredFields) {
    json asset = ReadResource("Configs/GlobalConfig");
    ExpectSameKeys<GlobalConfig>(asset, "GlobalConfig");
    ExpectSameKeys<GlobalConfig::GlobalSetting>(asset["globalSetting"], "globalSetting");
    ExpectSameKeys<GlobalConfig::DebugSetting>(asset["debugSetting"], "debugSetting");
    ExpectSameKeys<GlobalConfig::ItemSetting>(asset["itemSetting"], "itemSetting");
    ExpectSameKeys<GlobalConfig::SigninSetting>(asset["signinSetting"], "signinSetting");
    ExpectSameKeys<GlobalConfig::SoundSetting>(asset["soundSetting"], "soundSetting");
}

TEST(ShippedConfig, TableRowsHaveExactlyTheColumns) {
    // Each default row is converted to JSON here, and its keys serve as the expected column names
    // for that table.
    struct Case {
        const char* table;
        json row;
    } cases[] = {{"ItemConfigs", ItemConfigsData{}},
                 {"LevelConfigs", LevelConfigsData{}},
                 {"BoxAwardConfigs", BoxAwardConfigsData{}},
                 {"PoolCueLevelConfigs", PoolCueLevelConfigsData{}},
                 {"LanguageMap", LanguageMapData{}}};
    for (const auto& c : cases) {
        json table = ReadResource(std::string("Configs/ExcelExport/") + c.table);
        EXPECT_EQ(table["SheetName"], c.table);
        ASSERT_TRUE(table["dataArray"].is_array()) << c.table;
        EXPECT_FALSE(table["dataArray"].empty()) << c.table;
        // Every row is checked, not just the first, so a single row with a missing or extra column
        // fails and is printed in full.
        for (const auto& row : table["dataArray"]) {
            std::set<std::string> want, have;
            for (auto& [k, v] : c.row.items()) want.insert(k);
            for (auto& [k, v] : row.items()) have.insert(k);
            EXPECT_EQ(have, want) << c.table << " " << row.dump();
        }
    }
}

TEST(ShippedConfig, DeveloperSwitchesAreOff) {
    const auto& d = Shipped().config.debugSetting;
    for (bool on : {d.VideoAdValid, d.DebugShop, d.openAllLevel, d.UnlockAllPoolcue, d.clearSaveData, d.forbidGuide,
                    d.debugLanauage, d.debugGuide1, d.debugGuide2, d.debugGuide3, d.TestSceneProp, d.debugOpenBox,
                    d.debugLogEnable, d.debugAssetLogEnable, d.debugGuideLogEnable, d.showVersionInfo,
                    d.curveKickEnable})
        EXPECT_FALSE(on);
    EXPECT_EQ(d.debugLvId, 0);
    EXPECT_EQ(d.TestLevelNodeStarAnim, 0);
}

TEST(ShippedConfig, TuningValuesAreUsable) {
    const auto& g = Shipped().config.globalSetting;
    // The scores are the thresholds for one, two and three stars, so there must be exactly three
    // and they must strictly increase.
    auto stars = Split(g.LevelStarScores);
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_LT(std::stoi(stars[0]), std::stoi(stars[1]));
    EXPECT_LT(std::stoi(stars[1]), std::stoi(stars[2]));
    // A level won with every move spent still earns a star once three targets are potted.
    EXPECT_LE(std::stoi(stars[0]), 3 * g.BallEnterScore);
    for (const auto& floor : Split(g.FloorMaps)) EXPECT_FALSE(floor.empty());
    EXPECT_GT(g.MaxLevelStep, 0);
    EXPECT_LE(g.PoolCueMinAngleOff, g.PoolCueMaxAngleOff);
    EXPECT_FALSE(g.GuideLevelConfigName.empty());
    // The strike turns a cue speed V into a ball speed 2MV / (m (1 + m/M)): a gentle 0.5 at the
    // empty bar up to a break of about 6 at the full bar.
    float gain = 2 * g.m_cue / (g.m_ball * (1 + g.m_ball / g.m_cue));
    EXPECT_NEAR(gain * g.MinPoolCueForce, 0.5f, 0.1f);
    EXPECT_NEAR(gain * g.MaxPoolCueForce, 6.0f, 0.5f);
    EXPECT_GT(g.r_ball, 0);
    EXPECT_GT(g.e_c, 0);
    EXPECT_LT(g.e_c, 1);
}

TEST(ShippedConfig, EverySoundFieldNamesClips) {
    const auto& s = Shipped().config.soundSetting;
    // Converting the section to JSON lets the loop visit every field without naming it, so a sound
    // added later is covered too.
    json sounds = s;
    for (auto& [field, value] : sounds.items()) {
        if (value.is_number()) {
            EXPECT_GT(value.get<float>(), 0) << field;
            continue;
        }
        // A field names its clips either as an array or as one comma-separated string; both are
        // brought to the same list.
        std::vector<std::string> clips =
            value.is_array() ? value.get<std::vector<std::string>>() : Split(value.get<std::string>());
        EXPECT_FALSE(clips.empty()) << field;
        for (const auto& clip : clips) {
            EXPECT_FALSE(clip.empty()) << field;
            // Split does not trim, so "a, b" would produce a clip called " b"; the search for a
            // space catches that.
            EXPECT_EQ(clip.find(' '), std::string::npos) << field;
        }
    }
    EXPECT_EQ(s.gameSuccessShowStar.size(), 3u);
    EXPECT_EQ(Split(s.collideEdgeSounds).size(), 1u);
}

// Checks the item table in both directions: every item key, cue and cue fragment has a row of the
// right type, and every cue or fragment row leads back to a known cue. In these rows type 1 is an
// ordinary item, 2 a cue and 3 a cue's fragment.
TEST(ShippedConfig, ItemTableCoversItemKeysCuesAndFragments) {
    auto& t = Shipped();
    for (const char* key : {ItemKey::ExtendLineProp, ItemKey::PutWhiteBallProp, ItemKey::ClearBallProp,
                            ItemKey::MoveStepProp, ItemKey::DoubleGold, ItemKey::gold, ItemKey::Video}) {
        const ItemConfigsData* row = t.items.FindById(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->type, 1) << key;
    }
    auto cueIds = t.CueIds();
    EXPECT_GE(cueIds.size(), 8u);
    for (const auto& cue : cueIds) {
        // Reward boxes and the version migration recognise a cue by this prefix.
        EXPECT_EQ(cue.rfind("cue", 0), 0u) << cue;
        const ItemConfigsData* row = t.items.FindById(cue);
        ASSERT_NE(row, nullptr) << cue;
        EXPECT_EQ(row->type, 2) << cue;
        EXPECT_EQ(row->prefab, t.cues.Find(cue, 1)->prefab) << cue;
        const ItemConfigsData* frag = t.items.FindById("frag_" + cue);
        ASSERT_NE(frag, nullptr) << cue;
        EXPECT_EQ(frag->type, 3) << cue;
    }
    std::set<std::string> ids;
    for (const auto& row : t.items.dataArray) {
        // FindById returns only the first row of an id, so a duplicate would be unreachable;
        // insert reports one by returning false.
        EXPECT_TRUE(ids.insert(row.id).second) << "duplicate " << row.id;
        EXPECT_GE(row.quality, 1) << row.id;
        EXPECT_FALSE(row.icon.empty()) << row.id;
        if (row.type == 2 || row.type == 3) {
            // The 5 is the length of "frag_", so "frag_cue1" gives "cue1". A cue row's id is
            // already the cue id.
            std::string cue = row.type == 2 ? row.id : row.id.substr(5);
            EXPECT_NE(std::find(cueIds.begin(), cueIds.end(), cue), cueIds.end()) << row.id;
        }
    }
}

TEST(ShippedConfig, CueLevelsAreCompleteAndPriced) {
    auto& t = Shipped();
    const std::set<std::string> skills = {"ExtroMoveSteps", "ShowWhiteBallCollideLine", "ExtendBallLine",
                                          "ExtroStarOnPass", "AddRandomProp", "AddBallRate", "ImmuneBall"};
    const std::set<std::string> immuneKinds = {"BlockBall1", "BlockBall2", "BlockBall3", "BlockBall8"};
    std::set<std::string> rowIds;
    for (const auto& cue : t.CueIds()) {
        SCOPED_TRACE(cue);
        // LevelCount counts rows, so together with the lookups below it rules out gaps and
        // duplicates. Rows for levels 1, 2 and 2 would count 3, and the lookup of level 3 would
        // then return null.
        int levels = t.cues.LevelCount(cue);
        EXPECT_GE(levels, 3);
        const PoolCueLevelConfigsData* base = t.cues.Find(cue, 1);
        ASSERT_NE(base, nullptr);
        // The factory and the cue swap recognise the cue's model by this word in its name.
        EXPECT_NE(base->prefab.find("PoolCue"), std::string::npos);
        for (int level = 1; level <= levels; ++level) {
            const PoolCueLevelConfigsData* row = t.cues.Find(cue, level);
            ASSERT_NE(row, nullptr) << level;
            EXPECT_TRUE(rowIds.insert(row->id).second) << row->id;
            // The cue screens read stars first, this cue's fragments second.
            auto cost = ItemList(row->cost);
            ASSERT_EQ(cost.size(), 2u) << level;
            EXPECT_EQ(cost[0].item, ItemKey::gold);
            EXPECT_EQ(cost[1].item, "frag_" + cue);
            EXPECT_GT(cost[0].count, 0);
            EXPECT_GT(cost[1].count, 0);
            // A cue keeps one skill and one description through all its levels, which is why the
            // skill itself is examined once, on the level 1 row, after this loop.
            EXPECT_EQ(row->skill, base->skill);
            EXPECT_EQ(row->skilldesc, base->skilldesc);
            for (int stat : {row->power, row->aim, row->rot}) {
                EXPECT_GT(stat, 0);
                EXPECT_LE(stat, 100);
            }
            if (level > 1) {
                const PoolCueLevelConfigsData* prev = t.cues.Find(cue, level - 1);
                // Only the sum of the three stats has to rise, so a level may lower one stat if
                // the others make up for it.
                EXPECT_GT(row->power + row->aim + row->rot, prev->power + prev->aim + prev->rot) << level;
                // Level 1 carries the price of unlocking the cue, so the star prices are compared
                // only from level 3 against level 2 onwards. Equal prices are allowed.
                if (level > 2) {
                    EXPECT_GE(cost[0].count, ItemList(prev->cost)[0].count) << level;
                }
            }
        }
        // A cue may have no skill. Otherwise the text is a skill name with at most one argument
        // after a comma, as in "ImmuneBall,BlockBall1".
        if (!base->skill.empty()) {
            auto parts = Split(base->skill);
            EXPECT_TRUE(skills.count(parts[0])) << base->skill;
            EXPECT_LE(parts.size(), 2u);
            if (parts[0] == "ImmuneBall") {
                // at(1) throws if the argument is missing, so the test fails cleanly where plain
                // indexing would read past the end.
                EXPECT_TRUE(immuneKinds.count(parts.at(1)));
            }
        }
    }
}

TEST(ShippedConfig, LevelsAreNumberedInRowOrder) {
    const auto& levels = Shipped().levels.dataArray;
    for (size_t i = 0; i < levels.size(); ++i) {
        // Level n is row n - 1; the tutorial level has no row of its own.
        EXPECT_EQ(levels[i].id, std::to_string(i + 1));
        EXPECT_FALSE(levels[i].config.empty()) << i;
        EXPECT_NE(levels[i].config, Shipped().config.globalSetting.GuideLevelConfigName);
    }
}

TEST(ShippedConfig, RewardsNameKnownItems) {
    auto& t = Shipped();
    // Gathers a copy of everything the game hands out from three sources (starting items, sign-in
    // rewards and box awards), so one loop can check them all.
    std::vector<ItemData> granted = t.config.itemSetting.initItemCounts;
    granted.insert(granted.end(), t.config.signinSetting.itemCounts.begin(), t.config.signinSetting.itemCounts.end());
    for (const auto& box : t.boxes.dataArray) {
        auto award = ItemList(box.award);
        EXPECT_FALSE(award.empty()) << box.id;
        granted.insert(granted.end(), award.begin(), award.end());
    }
    for (const auto& item : granted) {
        EXPECT_NE(t.items.FindById(item.item), nullptr) << item.item;
        EXPECT_GT(item.count, 0) << item.item;
    }
    // A new player owns a cue, so one is equipped from the first level on.
    bool ownsCue = false;
    // The cue table returns a row only for cue ids, so a non-null level 1 row is what marks a
    // starting item as a cue.
    for (const auto& item : t.config.itemSetting.initItemCounts) ownsCue |= t.cues.Find(item.item, 1) != nullptr;
    EXPECT_TRUE(ownsCue);
}

// The cue tutorial runs once level 6 is passed and walks the player through unlocking "cue2";
// by then the box opened with the sixth key must have made that unlock affordable, even for a
// player who earned only one star per level.
TEST(ShippedConfig, CueTutorialUnlockIsAffordable) {
    auto& t = Shipped();
    constexpr int kGuide2Level = 6, kKeysPerBox = 6;
    int keys = 0;
    // Each level with a positive ball value yields one key. Six levels are counted and six keys
    // are needed, so every one of the first six levels must yield its key.
    for (int level = 1; level <= kGuide2Level; ++level) keys += t.levels.At(level - 1)->ball > 0 ? 1 : 0;
    ASSERT_GE(keys, kKeysPerBox);
    // Adds up what the player holds of one item: the starting count plus the award of the first
    // box. An item listed more than once is summed.
    auto owned = [&](const std::string& id) {
        int n = 0;
        for (const auto& item : t.config.itemSetting.initItemCounts) n += item.item == id ? item.count : 0;
        for (const auto& item : ItemList(t.boxes.At(0)->award)) n += item.item == id ? item.count : 0;
        return n;
    };
    const PoolCueLevelConfigsData* cue2 = t.cues.Find("cue2", 1);
    ASSERT_NE(cue2, nullptr);
    auto price = ItemList(cue2->cost);
    // Stars are counted as the gold item, and the six levels passed add one each. With 3 gold
    // owned, for example, a price of up to 9 stars would be met. Fragments come only from the
    // starting items and the box.
    EXPECT_GE(owned(ItemKey::gold) + kGuide2Level, price[0].count);
    EXPECT_GE(owned(price[1].item), price[1].count);
}

TEST(ShippedConfig, EveryTextKeyIsTranslated) {
    auto& t = Shipped();
    // These keys appear in no table column, so they are listed by hand; item names and cue skill
    // descriptions are added from their tables below.
    std::vector<std::string> keys = {"level_lock", "video_ad_invalid", "star_not_enough", "frag_not_enough",
                                     "not_enough_bomb", "not_enough_heal", "health_full"};
    for (const auto& row : t.items.dataArray) keys.push_back(row.name);
    for (const auto& row : t.cues.dataArray) keys.push_back(row.skilldesc);
    for (const auto& key : keys) {
        const LanguageMapData* row = t.texts.Find(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_FALSE(row->English.empty()) << key;
        EXPECT_FALSE(row->ChineseSimplified.empty()) << key;
        // Identical texts in the two columns would mean the English was copied over without being
        // translated.
        EXPECT_NE(row->ChineseSimplified, row->English) << key;
    }
}
