#pragma once
#include "framework/singletons/Singletons.h"

// The player's record. For now only the music and sound switches, kept in memory for the run;
// the saved record with its other fields, the daily record and the start-up counters grow here.
class PlayerDataManager : public PersistentSingleton<PlayerDataManager> {
public:
    struct PlayerData {
        bool musicOn = true;
        bool soundOn = true;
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
