#pragma once
#include "engine/log/Debug.h"
#include "framework/config/ItemData.h"
#include "framework/extensions/EnumText.h"
#include "framework/localisation/LanguageType.h"

#include "engine/storage/JsonFields.h"

#include <string>
#include <vector>

NAMED_ENUM(ABVersion, A = 1, B = 2);

// The game's tuning asset "Configs/GlobalConfig": every value that is neither per level nor per
// table row. Read-only at run time. Fields keep their declaration order, which is also the order
// of the asset; a field missing from the asset keeps the default below.
struct GlobalConfig {
    struct GlobalSetting {
        float PreciseAimSpeedDamp = 0;
        int BallEnterScore = 0;
        int BallComboEnterScore = 0;
        int MoveStepToScore = 0;
        int AddScenePropCombo = 0;
        int GoldPerVideo = 0;
        float MinPoolCueForceByWhiteLine = 0;
        std::string GuideLevelConfigName;
        int ScenePropStarScore = 0;
        int SplitBallMaxCount = 0;
        float ForwardKickDamp = 0;
        float BackKickDamp = 0;
        float BackBallMaxSpeed = 0;
        int EnablePropLevel = 0;
        // Cue ball
        float WhiteBallOffAngleToHoleMaxLevel = 0;
        float WhiteBallOffAngleToHole = 0;
        // Game screen
        float MoveStepToScoreGapTime = 0;
        float MoveStepToScoreSpeed = 0;
        // Play: the auto-aimed cue's random error in degrees
        float PoolCueMinAngleOff = 0;
        float PoolCueAngleLevelAdd = 0;
        float PoolCueMaxAngleOff = 0;
        int MaxLevelStep = 0;
        std::string LevelStarScores;  // ascending thresholds of 1, 2 and 3 stars, "a,b,c"
        std::string FloorMaps;        // floor textures under "Floor/", comma-separated
        // Physics
        float MinPoolCueForce = 0;
        float MaxPoolCueForce = 0;
        float g = 0;
        float u_s = 0;
        float u_r = 0;
        float u_sp_coef = 0;
        float u_c = 0;
        float e_c = 0;
        float m_cue = 0;
        float m_ball = 0;
        float r_ball = 0;
        // Level screens
        float PopTargetPanleDelayTime = 0;
    };

    // Developer switches; all off in a shipped build.
    struct DebugSetting {
        ABVersion abVersion = ABVersion::A;
        int debugLvId = 0;
        bool VideoAdValid = false;
        bool DebugShop = false;
        bool openAllLevel = false;
        bool UnlockAllPoolcue = false;
        LogType debugLogType = LogType::Log;
        bool debugLogEnable = false;
        bool debugAssetLogEnable = false;
        bool debugGuideLogEnable = false;
        bool clearSaveData = false;
        bool showVersionInfo = false;
        bool forbidGuide = false;
        bool debugLanauage = false;
        LanguageType debugLanauageType = LanguageType::English;
        bool curveKickEnable = false;
        bool debugGuide1 = false;
        bool debugGuide2 = false;
        bool debugGuide3 = false;
        bool TestSceneProp = false;
        int TestLevelNodeStarAnim = 0;
        bool debugOpenBox = false;
        int debugOpenBoxId = 0;
    };

    struct ItemSetting {
        std::vector<ItemData> initItemCounts;  // granted to a new save, and again when used up
    };

    struct SigninSetting {
        std::vector<ItemData> itemCounts;
    };

    // Clip names under "Audio/"; the "...Sounds" lists are comma-separated, hardest first.
    struct SoundSetting {
        std::string uiBGM;
        float uiBGMVolumeOnGameSuccess = 1;
        std::string gameBGM;
        std::string comboSound;
        std::string scrollDirSound;
        float hitMaxSoundSpeed = 0;
        std::string hitBallSounds;
        std::string collideBallSounds;
        float hitWallMaxSoundSpeed = 0;
        std::string collideEdgeSounds;
        float inPocketMaxSoundSpeed = 0;
        std::string inPocketSounds;
        std::string ballRollSound;
        std::string boxBallFly;
        std::string boxBallSuccess;
        std::string boxBallFilure;
        std::string boxOpen;
        std::string gameScoreGetStar;
        std::string gameGetStarProp;
        std::string gameGetHeartProp;
        std::string gameGameProp;
        std::string gameHeartToScore;
        std::vector<std::string> gameSuccessShowStar;  // one clip per star of the result screen
        std::string buySuccessSound;
        std::string poolCueUpgradeSound;
        std::string gameSuccessSound;
        std::string gameFailSound;
        std::string commboSounds;
        std::string skillTipSounds;
        std::string normalCostHeartSound;
        std::string aimBallSound;
        std::string whiteBallInhole;
        std::string LastBallEnter;
    };

    GlobalSetting globalSetting;
    DebugSetting debugSetting;
    ItemSetting itemSetting;
    SigninSetting signinSetting;
    SoundSetting soundSetting;
};

// Enumerations are written by name ("A", "Log", "English") and also read from their number.
void to_json(nlohmann::json& j, ABVersion v);
void from_json(const nlohmann::json& j, ABVersion& v);
void to_json(nlohmann::json& j, LogType v);
void from_json(const nlohmann::json& j, LogType& v);
void to_json(nlohmann::json& j, LanguageType v);
void from_json(const nlohmann::json& j, LanguageType& v);

JSON_FIELDS_DECLARE(GlobalConfig::GlobalSetting);
JSON_FIELDS_DECLARE(GlobalConfig::DebugSetting);
JSON_FIELDS_DECLARE(GlobalConfig::ItemSetting);
JSON_FIELDS_DECLARE(GlobalConfig::SigninSetting);
JSON_FIELDS_DECLARE(GlobalConfig::SoundSetting);
JSON_FIELDS_DECLARE(GlobalConfig);
