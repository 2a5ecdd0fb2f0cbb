#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/ConfigTables.h"
#include "framework/config/ItemData.h"
#include "framework/events/EventCatalogue.h"
#include "framework/singletons/Singletons.h"

// The skill names as a cue row's `skill` text writes them (the name, then optionally "," and
// one value).
struct PoolCueSkillNames {
    static constexpr const char* ExtroMoveSteps = "ExtroMoveSteps";
    static constexpr const char* ShowWhiteBallCollideLine = "ShowWhiteBallCollideLine";
    static constexpr const char* ExtendBallLine = "ExtendBallLine";
    static constexpr const char* ExtroStarOnPass = "ExtroStarOnPass";
    static constexpr const char* AddRandomProp = "AddRandomProp";
    static constexpr const char* AddBallRate = "AddBallRate";
    static constexpr const char* ImmuneBall = "ImmuneBall";
};

// The cue collection. A cue is owned while the inventory holds its id; its level lives in the
// player record, and each level of each cue is one row of the cue-level table (level 1 is the
// base row and holds the cue's price; the row of level n + 1 holds the cost of reaching it).
// Keeps nothing of its own but the pocketed-ball counter of the random-prop skill: everything
// else is read from the inventory, the record and the table on each call.
class PoolCueManager : public SceneSingleton<PoolCueManager> {
    EVENT_LISTENER(PoolCueManager, SceneSingleton<PoolCueManager>) {
        bind.On(GameEventEnum::BallEnterHole, &PoolCueManager::OnBallEnter);
    }

    using Row = PoolCueLevelConfigsData;

    int ballEnterCounter = 0;

    // --- Rows.
    // The level-1 rows of every cue in table order, optionally only those `match` keeps.
    std::vector<Row*> GetPoolCueBaseConfigDatas(const std::function<bool(const Row&)>& match = {});
    Row* GetPoolCueBaseConfigData(const std::string& cueId);
    // Levels 0 and 1 give the base row. A higher level's row takes the base row's skill, skill
    // text and (when it has none) model, in the loaded table itself. Null for a missing level.
    Row* GetPoolCueLevelData(const std::string& cueId, int level);
    Row* GetPoolCueLevelData(const std::string& cueId) { return GetPoolCueLevelData(cueId, GetPoolCueLevel(cueId)); }
    // The equipped cue at its level: what goes on the table.
    Row* GetEquipPoolCueData();

    // --- Ownership and level.
    bool IsUnlock(const std::string& cueId);
    // The stored level; without one, 1 for an owned cue and 0 for one not owned.
    int GetPoolCueLevel(const std::string& cueId);
    int GetPoolCueMaxLevel(const std::string& cueId);
    // The cost of the next level (of a cue not owned: its price); nullopt at the top or below 0.
    // By the table's convention stars ("gold") first, fragments second.
    std::optional<std::vector<ItemData>> GetPoolCueUpgradeCost(const std::string& cueId);
    // The price to show for a cue not owned: the fragments when the list is stars then
    // fragments, else its first entry; nullopt for an empty cost.
    std::optional<ItemData> GetPoolCueBuyCost(const std::string& cueId);
    bool CanUpgradePoolCue(const std::string& cueId);
    bool HaveValidUpgradePool();
    // After the screen has taken the cost: one level up (a cue not owned is granted first; a cue
    // at the top stays there), saved, and PoolCueLevelChange.
    void SetUpgrade(const std::string& cueId);

    // --- Equip and the new-cue marker.
    // With none equipped, the first owned cue in table order becomes the equipped one (saved).
    std::string GetEquipPoolCueID();
    bool IsEquip(const std::string& cueId) { return GetEquipPoolCueID() == cueId; }
    // Nothing for a cue not owned. The first equip of a cue is recorded and reported ("use_cue").
    void SetEquip(const std::string& cueId);
    std::string GetNewPoolCueID();
    void SetNewPoolCueID(const std::string& cueId);

    // --- Skills.
    // Applies a cue row's skill to the per-level state.
    void InitPoolCueSkills(const Row& row);
    // The equipped cue's skill, after the per-level reset and before the first round of a level
    // start or restart (the reset clears the skill state).
    void InitEquipPoolCueSkills();
    // Every pocketed ball counts toward the random-prop skill.
    void OnBallEnter();
    void AddRandomPropByPoolCueSkill();

private:
    static PoolCueLevelConfigs* Table();
};
