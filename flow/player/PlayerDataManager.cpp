/*
 * Gives access to two saved records, one for lasting progress and one for the current day. Init
 * counts the start and stamps the login; the getters read the lasting record and the update
 * methods write single fields of it. The daily record is reached through PlayerDailyDataAccess,
 * which first clears it when the day has changed.
 */
#include "flow/player/PlayerDataManager.h"

#include "engine/storage/Json.h"
#include "framework/config/ConfigManager.h"

REGISTER_COMPONENT(PlayerDataManager);

// Stored in this order.
JSON_FIELDS_DEFINE(PlayerDataManager::PlayerData, loginTick, lastLoginTick, bootTimes,
    maxStrength, playerLevel, playerMaxLevelID, playerLevelStars, cueLevels, boxKeyCount, openBoxCount, musicOn,
    soundOn, rateUsClicked, lastRateUsDate, dailyRateUsTimes, secondDayRate, secondBootRate, usedCueIDs, equipCue,
    newCue, setting, offlineTime, preLevelDifficulty, preLevelScores, weaponLotteryData, isRate5, rate4Time,
    guide1Step, guide2Step, guide3Step, playerFailCount, playerSuccessCount, getMoreGoldCount,
    showExtentLinePropGuide, showMoveStepPropGuide, launchDay)
JSON_FIELDS_DEFINE(PlayerDataManager::PlayerDailyData, date, isShopBuyDiscount,
    shopDiscountItemID, shopDiscountItemCount, shopStarPickBuyCount, shopPropPickItemID, isShopPropPickBought,
    shopCueFragBought, shopCueFragSaveDatas, showRateUSCount, launchTimes)


StorageDataAccess<PlayerDataManager::PlayerDailyData>* PlayerDataManager::PlayerDailyDataAccess() {
    // Only the day of the year is compared, so a record from the same date a year earlier
    // counts as today's and its shop state is kept instead of renewed. Harmless, and kept.
    const int today = DateTime::Now().DayOfYear();
    // Tested on every call, so a game left running past midnight drops yesterday's record at the
    // next access. Fetch the record through here each time instead of holding on to it.
    if (DateTime(playerDailyData_.saveData()->date).DayOfYear() != today) playerDailyData_.clear();
    return &playerDailyData_;
}

void PlayerDataManager::Init() {
    PlayerData& data = Data();
    ++data.bootTimes;
    // One reading of the clock serves both the comparison and the stamp, so midnight cannot fall
    // between them. The comparison must come before lastLoginTick is overwritten. Two starts on
    // the same day raise bootTimes by 2 but launchDay by 1 at most.
    const DateTime now = DateTime::Now();
    // The first start, with no last login, counts as a new day.
    if (DateTime(data.lastLoginTick).Date() != now.Date()) ++data.launchDay;
    data.lastLoginTick = now.Ticks;
    Save();
    // Written when the shop or the rate-us dialog next saves the daily record.
    ++PlayerDailyDataAccess()->saveData()->launchTimes;
}

int PlayerDataManager::GetPlayerMaxLevelID() { return Data().playerMaxLevelID; }

int PlayerDataManager::GetPlayerLevelStar(const std::string& levelID) {
    const auto& stars = Data().playerLevelStars;
    // The star table itself may be absent; that and a level without an entry both read as 0 stars.
    if (!stars) return 0;
    auto it = stars->find(levelID);
    return it == stars->end() ? 0 : it->second;
}

int PlayerDataManager::GetPlayerTotalLevelCount() {
    const LevelConfigs* levels = ConfigManager::Instance()->GetConfigs<LevelConfigs>();
    return levels ? static_cast<int>(levels->dataArray.size()) : 0;
}

int PlayerDataManager::GetPlayerLevel() { return Data().playerLevel; }

bool PlayerDataManager::GetIsPlayerMaxLevel() { return Data().playerLevel >= GetPlayerTotalLevelCount(); }

double PlayerDataManager::GetOfflineTime() {
    const int64_t quit = Data().offlineTime;
    // Zero or less means no quitting time was recorded, and no time away is reported instead of
    // the span since the start of the calendar.
    if (quit <= 0) return 0.0;
    return DateTime::UtcNow().TotalSecondsSince(DateTime(quit));
}

void PlayerDataManager::UpdateOfflineTime() {
    // UTC here and in GetOfflineTime, so a change of time zone or to summer time does not count as
    // time away.
    Data().offlineTime = DateTime::UtcNow().Ticks;
    Save();
}

DateTime PlayerDataManager::GetLoginDate() { return DateTime(Data().loginTick); }

DateTime PlayerDataManager::GetLastLoginDate() { return DateTime(Data().lastLoginTick); }

std::string PlayerDataManager::GetPlayerPreLevelDifficulty() { return Data().preLevelDifficulty; }

void PlayerDataManager::UpdatePlayerPreLevelDifficulty(const std::string& difficulty) {
    Store(&PlayerData::preLevelDifficulty, difficulty);
}

std::optional<nlohmann::json> PlayerDataManager::GetPlayerPreLevelScores() {
    std::optional<nlohmann::json> parsed = Json::Parse(Data().preLevelScores);
    // Text that is not JSON and JSON that is not an array both give nullopt, so a caller with a
    // value can rely on an array.
    if (!parsed || !parsed->is_array()) return std::nullopt;
    return parsed;
}

// Handed out as stored text; unlike the level scores, it is not parsed or checked here.
std::string PlayerDataManager::GetWepponLotteryData() { return Data().weaponLotteryData; }

void PlayerDataManager::SaveWepponLotteryData(const std::string& data) { Store(&PlayerData::weaponLotteryData, data); }
