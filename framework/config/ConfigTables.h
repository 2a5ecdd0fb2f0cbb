#pragma once
#include "framework/config/ConfigTable.h"
#include "engine/storage/JsonFields.h"
#include "framework/localisation/LanguageType.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The exported tables under "Configs/ExcelExport/". Each table class names its asset through
// `className`; rows hold the sheet's columns in sheet order, named as the columns are.

struct ItemConfigsData {
    std::string id;
    std::string name;    // text key of the item's name
    std::string icon;    // sprite name
    std::string price;
    int quality = 0;     // icon "Rank_0" + quality; sort order of cues
    std::string prefab;  // model asset
    int type = 0;        // 1 item, 2 cue, 3 cue fragment
};
JSON_FIELDS_DECLARE(ItemConfigsData);

struct ItemConfigs : ConfigTable<ItemConfigsData> {
    static constexpr std::string_view className = "ItemConfigs";
};

struct LevelConfigsData {
    std::string id;      // the level number as text
    std::string config;  // level file name under "Levels/"
    int ball = 0;        // above 0: the first pass earns a box key
    std::string randomballs;
};
JSON_FIELDS_DECLARE(LevelConfigsData);

// Level n is row n - 1.
struct LevelConfigs : ConfigTable<LevelConfigsData> {
    static constexpr std::string_view className = "LevelConfigs";
};

struct BoxAwardConfigsData {
    int id = 0;
    std::string award;  // item list
};
JSON_FIELDS_DECLARE(BoxAwardConfigsData);

// Read by position only: the n-th box opened grants row n (the last row repeats).
struct BoxAwardConfigs : ConfigTable<BoxAwardConfigsData> {
    static constexpr std::string_view className = "BoxAwardConfigs";
};

struct PoolCueLevelConfigsData {
    std::string id;
    std::string cueid;
    int level = 0;  // 1 is the base row of a cue
    int power = 0;
    int aim = 0;
    int rot = 0;
    std::string cost;    // item list: the price of reaching this level (level 1: of the cue)
    std::string prefab;  // model under "PoolCues/"
    int uiscale = 0;
    std::vector<float> uioffset;
    std::string skill;      // skill name, optionally "," and one value
    std::string skilldesc;  // text key
    std::string pocketeffect;
    std::string pocketsound;
};
JSON_FIELDS_DECLARE(PoolCueLevelConfigsData);

struct PoolCueLevelConfigs : ConfigTable<PoolCueLevelConfigsData> {
    static constexpr std::string_view className = "PoolCueLevelConfigs";

    // The first row of that cue and level, or null.
    PoolCueLevelConfigsData* Find(std::string_view cueid, int level);
    // The number of rows of that cue: its highest level.
    int LevelCount(std::string_view cueid) const;
};

struct LanguageMapData {
    std::string key;
    std::string ChineseSimplified;
    std::string English;
    std::string ChineseTraditional;
    std::string Spanish;
    std::string Portuguese;
    std::string French;
    std::string German;
    std::string Japanese;
    std::string Korean;
    std::string Turkish;
    std::string Russian;
    std::string Indonesian;
    std::string Thai;
    std::string Vietnamese;
    std::string Arabic;
};
JSON_FIELDS_DECLARE(LanguageMapData);

struct LanguageTypeFieldMapExten {
    // The row's text in that language; the key itself for a value outside the enumeration.
    static const std::string& GetStr(const LanguageMapData& row, LanguageType language);
};

struct LanguageMap : ConfigTable<LanguageMapData> {
    static constexpr std::string_view className = "LanguageMap";

    // The row of a text key, or null. The index is built on the first lookup; when a key
    // appears twice the later row wins.
    const LanguageMapData* Find(const std::string& key);

private:
    std::unordered_map<std::string, size_t> keyIndex_;
    bool indexed_ = false;
};
