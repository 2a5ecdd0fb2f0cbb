#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonFields.h"
#include "engine/time/DateTime.h"
#include "framework/config/ItemData.h"
#include "framework/events/EventCatalogue.h"
#include "framework/singletons/Singletons.h"
#include "framework/storage/StorageDataAccess.h"

// The player's saved records: "playerData" (progress, stars, cues, settings, counters) and
// "playerDailyData" (the day's shop and rating state). Callers change the fields of a record
// and then save it; the manager adds the start-up counters, the daily roll-over, the quit time
// and a few accessors.
class PlayerDataManager : public PersistentSingleton<PlayerDataManager> {
    EVENT_LISTENER(PlayerDataManager, PersistentSingleton<PlayerDataManager>) {
        bind.On(GameEventEnum::PlayerItemChange, &PlayerDataManager::OnPlayerItemChange);
    }

    // Ticks are 100 ns since 0001-01-01; local time except offlineTime (UTC). Maps and lists
    // marked optional are absent until the code that first writes them creates them.
    struct PlayerData {
        int64_t loginTick = 0;  // the first start (set by the record's factory)
        int64_t lastLoginTick = 0;
        int bootTimes = 0;
        int maxStrength = 0;
        int playerLevel = 0;
        int playerMaxLevelID = 0;  // highest level number passed
        std::optional<std::map<std::string, int>> playerLevelStars;  // level id -> 0..3, 4 all clear
        std::optional<std::map<std::string, int>> cueLevels;         // cue id -> level
        int boxKeyCount = 0;
        int openBoxCount = 0;
        bool musicOn = true;
        bool soundOn = true;
        bool rateUsClicked = false;
        int lastRateUsDate = 0;
        int dailyRateUsTimes = 0;
        bool secondDayRate = false;
        bool secondBootRate = false;
        std::optional<std::vector<std::string>> usedCueIDs;  // cues equipped at least once
        std::string equipCue;
        std::string newCue;  // waiting for the new-cue screen; "" for none
        std::string setting;
        int64_t offlineTime = 0;  // UTC ticks of the latest quit
        std::string preLevelDifficulty = "B";
        std::string preLevelScores;  // a JSON array as text
        std::string weaponLotteryData;
        bool isRate5 = false;
        std::string rate4Time;
        int guide1Step = 0;
        int guide2Step = 0;
        int guide3Step = 0;
        int playerFailCount = 0;
        int playerSuccessCount = 0;
        int getMoreGoldCount = 0;
        int showExtentLinePropGuide = 0;
        int showMoveStepPropGuide = 0;
        int launchDay = 0;  // calendar days on which the game was started
    };

    struct PlayerDailyData {
        int64_t date = 0;  // local ticks: the day the record belongs to
        bool isShopBuyDiscount = false;
        std::string shopDiscountItemID;
        int shopDiscountItemCount = 0;
        int shopStarPickBuyCount = 0;
        int shopPropPickItemID = 0;
        bool isShopPropPickBought = false;
        std::optional<std::vector<std::string>> shopCueFragBought;
        // Today's cue offer first, then the fragment packs; an empty entry is a slot with no offer.
        std::optional<std::vector<std::optional<ItemDataExten>>> shopCueFragSaveDatas;
        int showRateUSCount = 0;
        int launchTimes = 0;  // starts on this day
    };

    static constexpr const char* kPlayerDataKey = "playerData";
    static constexpr const char* kPlayerDailyDataKey = "playerDailyData";

    StorageDataAccess<PlayerData>* PlayerDataAccess() { return &playerData_; }
    // The daily record of today: a record of another day of the year is replaced, in memory
    // only, by a fresh one dated now.
    StorageDataAccess<PlayerDailyData>* PlayerDailyDataAccess();

    // Once per start: the boot and day counters, then today's start count.
    void Init();

    int GetPlayerMaxLevelID();
    // 0 for a level never passed.
    int GetPlayerLevelStar(const std::string& levelID);
    // The number of rows of the level table.
    int GetPlayerTotalLevelCount();
    int GetPlayerLevel();
    bool GetIsPlayerMaxLevel();

    // Seconds since the latest quit (UTC); 0 before any quit.
    double GetOfflineTime();
    // The application is quitting: now (UTC) becomes the quit time, saved.
    void UpdateOfflineTime();
    DateTime GetLoginDate();
    DateTime GetLastLoginDate();

    std::string GetPlayerPreLevelDifficulty();
    void UpdatePlayerPreLevelDifficulty(const std::string& difficulty);
    // The stored scores as a JSON array; nullopt when the text is not one.
    std::optional<nlohmann::json> GetPlayerPreLevelScores();
    std::string GetWepponLotteryData();
    void SaveWepponLotteryData(const std::string& data);

    // Each setter stores the field and saves the record at once.
    int bootTimes() { return Data().bootTimes; }
    void SetBootTimes(int value) { Store(&PlayerData::bootTimes, value); }
    int maxStrength() { return Data().maxStrength; }
    void SetMaxStrength(int value) { Store(&PlayerData::maxStrength, value); }
    bool rateUsClicked() { return Data().rateUsClicked; }
    void SetRateUsClicked(bool value) { Store(&PlayerData::rateUsClicked, value); }
    bool secondBootRate() { return Data().secondBootRate; }
    void SetSecondBootRate(bool value) { Store(&PlayerData::secondBootRate, value); }
    bool secondDayRate() { return Data().secondDayRate; }
    void SetSecondDayRate(bool value) { Store(&PlayerData::secondDayRate, value); }

    // Heard, with nothing to do: the record keeps no copy of the inventory.
    void OnPlayerItemChange() {}

private:
    PlayerData& Data() { return *playerData_.saveData(); }
    void Save() { playerData_.SaveToStorage(); }
    template <class T>
    void Store(T PlayerData::*field, T value) {
        Data().*field = std::move(value);
        Save();
    }

    StorageDataAccess<PlayerData> playerData_{kPlayerDataKey, [] {
        auto made = std::make_shared<PlayerData>();
        made->loginTick = DateTime::Now().Ticks;
        return made;
    }};
    StorageDataAccess<PlayerDailyData> playerDailyData_{kPlayerDailyDataKey, [] {
        auto made = std::make_shared<PlayerDailyData>();
        made->date = DateTime::Now().Ticks;
        return made;
    }};
};

JSON_FIELDS_DECLARE(PlayerDataManager::PlayerData);
JSON_FIELDS_DECLARE(PlayerDataManager::PlayerDailyData);
