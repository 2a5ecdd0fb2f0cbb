/*
 * Lookups over the loaded tables, and the JSON field lists of their rows. Cue rows are found by
 * scanning, while text keys go through a hash index built on first use. A text is fetched in two
 * steps: LanguageMap::Find gives the row, then GetStr picks the language's column.
 */
#include "framework/config/ConfigTables.h"

#include "engine/storage/Json.h"

PoolCueLevelConfigsData* PoolCueLevelConfigs::Find(std::string_view cueid, int level) {
    for (PoolCueLevelConfigsData& row : dataArray)
        if (row.cueid == cueid && row.level == level) return &row;
    return nullptr;
}

// Levels are not looked at, so the count equals the highest level only while a cue's rows run 1,
// 2, 3 without gaps or repeats.
int PoolCueLevelConfigs::LevelCount(std::string_view cueid) const {
    int count = 0;
    for (const PoolCueLevelConfigsData& row : dataArray)
        if (row.cueid == cueid) ++count;
    return count;
}

// Returns a reference into `row`, so the row must outlive its use.
const std::string& LanguageTypeFieldMapExten::GetStr(const LanguageMapData& row, LanguageType language) {
    switch (language) {
        case LanguageType::Arabic: return row.Arabic;
        case LanguageType::ChineseSimplified: return row.ChineseSimplified;
        case LanguageType::ChineseTraditional: return row.ChineseTraditional;
        case LanguageType::English: return row.English;
        case LanguageType::French: return row.French;
        case LanguageType::German: return row.German;
        case LanguageType::Indonesian: return row.Indonesian;
        case LanguageType::Japanese: return row.Japanese;
        case LanguageType::Korean: return row.Korean;
        case LanguageType::Portuguese: return row.Portuguese;
        case LanguageType::Russian: return row.Russian;
        case LanguageType::Spanish: return row.Spanish;
        case LanguageType::Thai: return row.Thai;
        case LanguageType::Turkish: return row.Turkish;
        case LanguageType::Vietnamese: return row.Vietnamese;
    }
    return row.key;
}

const LanguageMapData* LanguageMap::Find(const std::string& key) {
    if (!indexed_) {
        // Positions are stored once and not refreshed: rows added, removed or rekeyed after the
        // first lookup leave the index stale.
        for (size_t i = 0; i < dataArray.size(); ++i) keyIndex_[dataArray[i].key] = i;
        indexed_ = true;
    }
    auto it = keyIndex_.find(key);
    return it == keyIndex_.end() ? nullptr : &dataArray[it->second];
}

// Each list repeats its struct's fields in declaration order; a new column belongs in both.
JSON_FIELDS_DEFINE(ItemConfigsData, id, name, icon, price, quality, prefab, type)
JSON_FIELDS_DEFINE(LevelConfigsData, id, config, ball, randomballs)
JSON_FIELDS_DEFINE(BoxAwardConfigsData, id, award)
JSON_FIELDS_DEFINE(PoolCueLevelConfigsData, id, cueid, level, power, aim, rot, cost,
                   prefab, uiscale, uioffset, skill, skilldesc, pocketeffect,
                   pocketsound)
JSON_FIELDS_DEFINE(LanguageMapData, key, ChineseSimplified, English, ChineseTraditional,
                   Spanish, Portuguese, French, German, Japanese, Korean, Turkish,
                   Russian, Indonesian, Thai, Vietnamese, Arabic)
