/*
 * Converts the tuning asset between JSON and GlobalConfig. The field lists at the end describe the
 * sections and then the whole, and their enum fields pass through the to_json and from_json pairs
 * in the middle. Writing stores a constant's name; reading hands a table of values and names to
 * ReadEnum, which throws when nothing matches instead of falling back to a default.
 */
#include "framework/config/GlobalConfig.h"

#include "engine/storage/Json.h"

#include <string_view>
#include <utility>

namespace {

// A name or a number that names a constant; anything else makes the asset malformed.
template <class E, class Names>
void ReadEnum(const nlohmann::json& j, E& v, const Names& names, const char* what) {
    // The type tests come first because get_ref and get throw on the wrong JSON type. Names match
    // exactly and numbers must be JSON integers: for ABVersion, "B" and 2 both give B, while "b",
    // 2.0 and 3 reach the throw.
    for (const auto& [value, name] : names)
        if ((j.is_string() && j.get_ref<const std::string&>() == name) ||
            (j.is_number_integer() && j.get<long long>() == static_cast<long long>(value))) {
            v = static_cast<E>(value);
            return;
        }
    // 302 is the library's id for a type mismatch, so callers can handle this like any wrongly
    // typed field. `v` is still unchanged here.
    throw nlohmann::json::type_error::create(302, std::string("not a ") + what + ": " + Json::Describe(j), &j);
}

// The names are views, so the text behind Debug::TypeName must last as long as this array. The
// writer below uses the same function, which keeps written names readable; a LogType without a row
// here is rejected on reading.
const std::pair<LogType, std::string_view> kLogTypes[] = {
    {LogType::Error, Debug::TypeName(LogType::Error)},
    {LogType::Assert, Debug::TypeName(LogType::Assert)},
    {LogType::Warning, Debug::TypeName(LogType::Warning)},
    {LogType::Log, Debug::TypeName(LogType::Log)},
    {LogType::Exception, Debug::TypeName(LogType::Exception)},
};

}  // namespace

void to_json(nlohmann::json& j, ABVersion v) { j = ToEnumStr(v); }
void from_json(const nlohmann::json& j, ABVersion& v) { ReadEnum(j, v, EnumTable(ABVersion{}), "ABVersion"); }
void to_json(nlohmann::json& j, LogType v) { j = Debug::TypeName(v); }
void from_json(const nlohmann::json& j, LogType& v) { ReadEnum(j, v, kLogTypes, "LogType"); }
void to_json(nlohmann::json& j, LanguageType v) { j = ToEnumStr(v); }
void from_json(const nlohmann::json& j, LanguageType& v) { ReadEnum(j, v, EnumTable(LanguageType{}), "LanguageType"); }

// In DebugSetting, abVersion, debugLogType and debugLanauageType rely on the enum converters
// above.
JSON_FIELDS_DEFINE(GlobalConfig::GlobalSetting, PreciseAimSpeedDamp, BallEnterScore,
    BallComboEnterScore, MoveStepToScore, AddScenePropCombo, GoldPerVideo, MinPoolCueForceByWhiteLine,
    GuideLevelConfigName, ScenePropStarScore, SplitBallMaxCount, ForwardKickDamp, BackKickDamp, BackBallMaxSpeed,
    EnablePropLevel, WhiteBallOffAngleToHoleMaxLevel, WhiteBallOffAngleToHole, MoveStepToScoreGapTime,
    MoveStepToScoreSpeed, PoolCueMinAngleOff, PoolCueAngleLevelAdd, PoolCueMaxAngleOff, MaxLevelStep,
    LevelStarScores, FloorMaps, MinPoolCueForce, MaxPoolCueForce, g, u_s, u_r, u_sp_coef, u_c, e_c, m_cue, m_ball,
    r_ball, PopTargetPanleDelayTime)
JSON_FIELDS_DEFINE(GlobalConfig::DebugSetting, abVersion, debugLvId, VideoAdValid,
    DebugShop, openAllLevel, UnlockAllPoolcue, debugLogType, debugLogEnable, debugAssetLogEnable,
    debugGuideLogEnable, clearSaveData, showVersionInfo, forbidGuide, debugLanauage, debugLanauageType,
    curveKickEnable, debugGuide1, debugGuide2, debugGuide3, TestSceneProp, TestLevelNodeStarAnim, debugOpenBox,
    debugOpenBoxId)
JSON_FIELDS_DEFINE(GlobalConfig::ItemSetting, initItemCounts)
JSON_FIELDS_DEFINE(GlobalConfig::SigninSetting, itemCounts)
JSON_FIELDS_DEFINE(GlobalConfig::SoundSetting, uiBGM, uiBGMVolumeOnGameSuccess, gameBGM,
    comboSound, scrollDirSound, hitMaxSoundSpeed, hitBallSounds, collideBallSounds, hitWallMaxSoundSpeed,
    collideEdgeSounds, inPocketMaxSoundSpeed, inPocketSounds, ballRollSound, boxBallFly, boxBallSuccess,
    boxBallFilure, boxOpen, gameScoreGetStar, gameGetStarProp, gameGetHeartProp, gameGameProp, gameHeartToScore,
    gameSuccessShowStar, buySuccessSound, poolCueUpgradeSound, gameSuccessSound, gameFailSound, commboSounds,
    skillTipSounds, normalCostHeartSound, aimBallSound, whiteBallInhole, LastBallEnter)
JSON_FIELDS_DEFINE(GlobalConfig, globalSetting, debugSetting, itemSetting,
                                                signinSetting, soundSetting)
