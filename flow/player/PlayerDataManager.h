#pragma once
#include <map>
#include <optional>
#include <string>

#include "framework/singletons/Singletons.h"

// The player's record. For now the level progress, the fail count and the sound switches, kept
// in memory for the run; the saved record with its other fields, the daily record and the
// start-up counters grow here.
class PlayerDataManager : public PersistentSingleton<PlayerDataManager> {
public:
    struct PlayerData {
        int playerMaxLevelID = 0;  // highest level number passed
        // Level id -> stars 0..3, or 4 for an all-clear; absent until the first pass.
        std::optional<std::map<std::string, int>> playerLevelStars;
        int boxKeyCount = 0;
        bool musicOn = true;
        bool soundOn = true;
        int playerFailCount = 0;
    };
    // The holder of the record: callers read saveData, change fields and ask it to save.
    struct PlayerDataRecord {
        PlayerData saveData;
        void SaveToStorage() {}
    };

    PlayerDataRecord* PlayerDataAccess() { return &playerData_; }

private:
    PlayerDataRecord playerData_;
};
