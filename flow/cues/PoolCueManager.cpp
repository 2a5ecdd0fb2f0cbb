/*
 * Answers questions about cues by combining the level table, the inventory and the player record,
 * and writes upgrades and equips back to that record. Most queries first work out the cue's level,
 * then fetch the row for it. Changes are saved before their event goes out, so listeners read the
 * new state. At a level start the equipped cue's skill is copied into GlobalValue, where the ball
 * handler finds the interval for granting random props.
 */
#include "flow/cues/PoolCueManager.h"

#include <algorithm>

#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "flow/items/ItemManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/TextParse.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"

REGISTER_COMPONENT(PoolCueManager);

namespace {

// This is a reference to the live record: a change shows at once to later reads here, but needs
// SaveRecord to reach storage.
PlayerDataManager::PlayerData& Record() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }
void SaveRecord() { PlayerDataManager::Instance()->PlayerDataAccess()->SaveToStorage(); }

}  // namespace

PoolCueLevelConfigs* PoolCueManager::Table() { return ConfigManager::Instance()->GetConfigs<PoolCueLevelConfigs>(); }

std::vector<PoolCueManager::Row*> PoolCueManager::GetPoolCueBaseConfigDatas(const std::function<bool(const Row&)>& match) {
    std::vector<Row*> rows;
    PoolCueLevelConfigs* table = Table();
    if (!table) return rows;
    for (Row& row : table->dataArray) {
        // The result points into the loaded table, so a change made through it alters the table,
        // and the pointers last only as long as its rows stay in place.
        if (row.level == 1 && (!match || match(row))) rows.push_back(&row);
    }
    return rows;
}

PoolCueManager::Row* PoolCueManager::GetPoolCueBaseConfigData(const std::string& cueId) {
    PoolCueLevelConfigs* table = Table();
    return table ? table->Find(cueId, 1) : nullptr;
}

PoolCueManager::Row* PoolCueManager::GetPoolCueLevelData(const std::string& cueId, int level) {
    Row* base = GetPoolCueBaseConfigData(cueId);
    if (level <= 1) return base;
    Row* row = Table() ? Table()->Find(cueId, level) : nullptr;
    if (!row) return nullptr;
    // Filling the shared row again on every call is harmless, as the same base values are written
    // each time. Without a base row it is returned as loaded.
    if (base) {
        row->skill = base->skill;
        row->skilldesc = base->skilldesc;
        if (row->prefab.empty()) row->prefab = base->prefab;
    }
    return row;
}

PoolCueManager::Row* PoolCueManager::GetEquipPoolCueData() {
    const std::string equipped = GetEquipPoolCueID();
    return equipped.empty() ? nullptr : GetPoolCueLevelData(equipped);
}

bool PoolCueManager::IsUnlock(const std::string& cueId) { return ItemManager::Instance()->HaveItem(cueId); }

int PoolCueManager::GetPoolCueLevel(const std::string& cueId) {
    const auto& levels = Record().cueLevels;
    // A stored level wins over ownership: the inventory is asked only when the record has no entry
    // for this cue.
    if (levels) {
        if (auto it = levels->find(cueId); it != levels->end()) return it->second;
    }
    return IsUnlock(cueId) ? 1 : 0;
}

int PoolCueManager::GetPoolCueMaxLevel(const std::string& cueId) {
    PoolCueLevelConfigs* table = Table();
    return table ? table->LevelCount(cueId) : 0;
}

std::optional<std::vector<ItemData>> PoolCueManager::GetPoolCueUpgradeCost(const std::string& cueId) {
    const int level = GetPoolCueLevel(cueId);
    // With five levels, a cue at level 0 gets the price in row 1, one at level 4 the cost in row
    // 5, and one at level 5 nothing. A cue absent from the table has a maximum of 0 and stops here
    // too.
    if (level < 0 || level >= GetPoolCueMaxLevel(cueId)) return std::nullopt;
    const Row* next = GetPoolCueLevelData(cueId, level + 1);
    if (!next) return std::nullopt;
    return ItemManager::Deserialize(next->cost);
}

std::optional<ItemData> PoolCueManager::GetPoolCueBuyCost(const std::string& cueId) {
    const Row* base = GetPoolCueBaseConfigData(cueId);
    if (!base) return std::nullopt;
    const std::vector<ItemData> cost = ItemManager::Deserialize(base->cost);
    if (cost.empty()) return std::nullopt;
    // The order decides: 100 gold then 20 fragments gives the fragments, while gold alone, or gold
    // in second place, gives the first entry.
    if (cost.size() >= 2 && cost[0].item == ItemKey::gold) return cost[1];
    return cost[0];
}

bool PoolCueManager::CanUpgradePoolCue(const std::string& cueId) {
    if (GetPoolCueLevel(cueId) >= GetPoolCueMaxLevel(cueId)) return false;
    const std::optional<std::vector<ItemData>> cost = GetPoolCueUpgradeCost(cueId);
    return cost && ItemManager::Instance()->HaveItems(*cost);
}

bool PoolCueManager::HaveValidUpgradePool() {
    // Cues not owned are checked as well, at level 0, so one that can be afforded also makes this
    // true.
    for (const Row* row : GetPoolCueBaseConfigDatas()) {
        if (CanUpgradePoolCue(row->cueid)) return true;
    }
    return false;
}

void PoolCueManager::SetUpgrade(const std::string& cueId) {
    // The level is read before the grant. A cue not owned reads 0 here and is stored as 1; read
    // after the grant, it would already count as 1 and be stored as 2.
    const int level = GetPoolCueLevel(cueId);
    if (!IsUnlock(cueId)) ItemManager::Instance()->AddItemCount(cueId, 1, false, true);
    PlayerDataManager::PlayerData& record = Record();
    if (!record.cueLevels) record.cueLevels.emplace();
    (*record.cueLevels)[cueId] = level >= GetPoolCueMaxLevel(cueId) ? level : level + 1;
    SaveRecord();
    EventBus::Send(GamePanelEventEnum::PoolCueLevelChange, cueId);
}

std::string PoolCueManager::GetEquipPoolCueID() {
    PlayerDataManager::PlayerData& record = Record();
    // This getter can write: the first owned cue is stored as the equipped one. If none is owned
    // the result is empty and the search runs again on the next call. An id already stored is
    // returned without an ownership check.
    if (record.equipCue.empty()) {
        for (const Row* row : GetPoolCueBaseConfigDatas()) {
            if (!IsUnlock(row->cueid)) continue;
            record.equipCue = row->cueid;
            SaveRecord();
            break;
        }
    }
    return record.equipCue;
}

void PoolCueManager::SetEquip(const std::string& cueId) {
    if (!IsUnlock(cueId)) return;
    PlayerDataManager::PlayerData& record = Record();
    record.equipCue = cueId;
    SaveRecord();
    // Sent even when the cue was already equipped; only the usage record below tells a first equip
    // from a repeat.
    EventBus::Send(GamePanelEventEnum::PoolCueEquipChange, cueId);
    if (!record.usedCueIDs) record.usedCueIDs.emplace();
    std::vector<std::string>& used = *record.usedCueIDs;
    if (std::find(used.begin(), used.end(), cueId) != used.end()) return;
    used.push_back(cueId);
    SaveRecord();
    HalverySDK::Instance()->TrackEvent("use_cue", "action," + cueId);
}

std::string PoolCueManager::GetNewPoolCueID() { return Record().newCue; }

void PoolCueManager::SetNewPoolCueID(const std::string& cueId) {
    Record().newCue = cueId;
    SaveRecord();
}

void PoolCueManager::InitPoolCueSkills(const Row& row) {
    // Reset before the empty check, so a cue without a skill also starts its level with a count of
    // zero.
    ballEnterCounter = 0;
    if (row.skill.empty()) return;
    const std::vector<std::string> parts = TextParse::Split(row.skill, ',');
    const std::string& name = parts[0];
    const std::string value = parts.size() > 1 ? parts[1] : std::string();
    int intValue = 0;
    float floatValue = 0.0f;
    // Both readings of the value are tried up front, and each branch takes the one it needs:
    // "ExtendBallLine,1.5" uses the float 1.5, "AddRandomProp,3" the integer 3.
    TextParse::TryParseInt(value, intValue);
    TextParse::TryParseFloat(value, floatValue);
    if (name == PoolCueSkillNames::ExtroStarOnPass) {
        GlobalValue::ExtroStarCountOnPass = intValue;
    } else if (name == PoolCueSkillNames::ShowWhiteBallCollideLine) {
        GlobalValue::ShowWhiteBallCollideLine = true;
    } else if (name == PoolCueSkillNames::ImmuneBall) {
        GlobalValue::ImmuneBallName = value;
    } else if (name == PoolCueSkillNames::ExtendBallLine) {
        GlobalValue::ExtendMaxBallLine = true;
        GlobalValue::ExtendMaxBallLineLength = floatValue;
    } else if (name == PoolCueSkillNames::AddBallRate) {
        // This adds where the other branches assign, so the per-level reset must run first:
        // applying 0.1 twice would raise the probability by 0.2.
        GlobalValue::AddBlockBall6Probability += floatValue;
    } else if (name == PoolCueSkillNames::AddRandomProp) {
        GlobalValue::GetRamdomPropAfterGoalCount = intValue;
    }
    // ExtroMoveSteps, and any other name, has no effect here.
}

void PoolCueManager::InitEquipPoolCueSkills() {
    if (const Row* row = GetEquipPoolCueData()) {
        InitPoolCueSkills(*row);
    } else {
        ballEnterCounter = 0;
    }
}

void PoolCueManager::OnBallEnter() {
    const int every = GlobalValue::GetRamdomPropAfterGoalCount;
    // Zero or less means the skill is off, and balls are not counted.
    if (every <= 0) return;
    if (++ballEnterCounter < every) return;
    // With an interval of 3, the third ball grants a prop and leaves 0. Subtracting keeps a
    // surplus: if the interval fell from 5 to 3 after four balls, the next would make 5, grant one
    // prop and leave 2.
    ballEnterCounter -= every;
    AddRandomPropByPoolCueSkill();
}

void PoolCueManager::AddRandomPropByPoolCueSkill() {
    const std::string id = Random::Range(0, 2) == 0 ? ItemKey::MoveStepProp : ItemKey::ExtendLineProp;
    Debug::Log("AddRandomProp:" + id);
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    const int enableLevel = config ? config->globalSetting.EnablePropLevel : 0;
    // With an enable level of 5, level 5 announces the prop by event and leaves the inventory
    // untouched here, while level 4 adds it directly. Without a config the threshold is 0.
    if (GlobalValue::CurLevelNumberID >= enableLevel) {
        EventBus::Send(UIEvent::ShowSkillTipByAddRandomPropPool, ItemData(id, 1));
    } else {
        ItemManager::Instance()->AddItemCount(id, 1, false, true);
    }
}
