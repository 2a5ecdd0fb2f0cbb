/*
 * Holds the game's process-wide state and the logic around it. The screen metrics are computed
 * during static initialisation, OnGameStart resets the per-level part from the global config, and
 * the level id setter keeps text and number in step. Setters of the counters store first and then
 * send their event, so a listener reads the new value. The control gates are computed from the
 * prop state at each call and store nothing.
 */
#include "framework/state/GlobalValue.h"

#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/platform/Screen.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/ConfigTables.h"
#include "framework/events/EventCatalogue.h"

#include <charconv>

namespace {

// Decimal text to int; false for anything else (signs and digits only, nothing trailing).
bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars skips no blanks and takes no plus sign, so "12" gives 12 while "+5", " 5" and an
    // empty text fail. A number too large for int sets ec, and "12a" stops with ptr before end.
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    // Written on success alone, so a caller's preset value survives a failed parse.
    out = value;
    return true;
}

// Null when there is no global config. The result points into the config object, so it is fetched
// for each use and not kept.
const GlobalConfig::GlobalSetting* Settings() {
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    return config ? &config->globalSetting : nullptr;
}

}  // namespace

// Definition order is initialisation order: the metrics first, then the rest.
const Vector2 GlobalValue::DesignScreen{1280, 720};
Vector2 GlobalValue::CavansSize;
Vector2 GlobalValue::ScreenSize;
Vector2 GlobalValue::HalfScreenSize;
float GlobalValue::ScreenPixelToCavansX = 0;
float GlobalValue::ScreenPixelToCavansY = 0;
// Must stay below DesignScreen and the metrics: the refresh reads the first and fills the others,
// and a Vector2 constructed later could wipe its result. The comma expression exists to run the
// call during initialisation.
static const bool kScreenMetricsTaken = (GlobalValue::RefreshScreenMetrics(), true);

std::string GlobalValue::_CurLevelID = "0";
int GlobalValue::CurLevelNumberID = 0;
std::string GlobalValue::CurLevelTarget;
std::vector<int> GlobalValue::CurLevelStarByScores;
float GlobalValue::BallRadius = 0;
int GlobalValue::PreLevelID = 0;
bool GlobalValue::PreLevelIsWin = false;
PoolCueLevelConfigsData* GlobalValue::CurPoolCueData = nullptr;
bool GlobalValue::InGameScene = false;
bool GlobalValue::InEditorScene = false;
bool GlobalValue::BootGuideScene = false;
Guide1StepEnum GlobalValue::Guide1Step{};
Guide2StepEnum GlobalValue::Guide2Step{};
Guide3StepEnum GlobalValue::Guide3Step{};

int GlobalValue::_MovedSteps = 0;
int GlobalValue::_MaxMoveSteps = 0;
int GlobalValue::_score = 0;
int GlobalValue::ComboCount = 0;
int GlobalValue::MaxComboCount = 0;
bool GlobalValue::ComboForever = false;
std::vector<int> GlobalValue::BallEnterList;
int GlobalValue::KickCount = 0;
int GlobalValue::PropMoveSteps = 0;
bool GlobalValue::ShowHeartBrokenAnim = false;
int GlobalValue::ShowReviveCount = 0;
bool GlobalValue::NeedResetOnRivive = false;
bool GlobalValue::TargetBallDropInBlackHole = false;

float GlobalValue::PoolCueForce = 0;
float GlobalValue::PoolCueForcePercent = 0;
Vector3 GlobalValue::PoolCueImpactBallPoint;
Vector2 GlobalValue::BallKickPoint;
Billiard::BallKickArea GlobalValue::BallKickArea{};
float GlobalValue::BallKickAngle = 0;
bool GlobalValue::EnableCurveKick = false;
std::shared_ptr<Billiard::BallPriorityInfo> GlobalValue::AutoAimBallInfo;

int GlobalValue::_extendLineSteps = 0;
float GlobalValue::ExtendLineLength = 0;
bool GlobalValue::WhiteBallWaitPut = false;
int GlobalValue::WaitClearBall = 0;
bool GlobalValue::CleanRandomBallAfterRound = false;
int GlobalValue::SplitBallCount = 0;

bool GlobalValue::ShowWhiteBallCollideLine = false;
int GlobalValue::ExtroStarCountOnPass = 0;
bool GlobalValue::ExtendMaxBallLine = false;
float GlobalValue::ExtendMaxBallLineLength = 0;
int GlobalValue::GetRamdomPropAfterGoalCount = 0;
std::string GlobalValue::ImmuneBallName;
float GlobalValue::AddBlockBall6Probability = 0;

bool GlobalValue::IsFirstPass = false;
bool GlobalValue::GetNewBall = false;
bool GlobalValue::ShowLevelStarAnim = false;
int GlobalValue::PreLevelPassStarCount = 0;
int GlobalValue::PreLevelStar = 0;
bool GlobalValue::ShowRateUSPanel = false;
bool GlobalValue::OpenLevelTargetOnRateClose = false;
bool GlobalValue::CanShowRateUs = true;
bool GlobalValue::EnableScrollLevel = true;

void GlobalValue::RefreshScreenMetrics() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // A window minimised to nothing keeps the last usable metrics.
    if (w <= 0 || h <= 0) return;
    // The height is fixed and the width follows the aspect. A 2400 x 1080 screen gives 720 / 1080
    // * 2400 = 1600, so the canvas is 1600 x 720 and both pixel factors below are 0.667.
    CavansSize = Vector2(DesignScreen.y / h * w, DesignScreen.y);
    ScreenSize = Vector2(w, h);
    HalfScreenSize = Vector2(w * 0.5f, h * 0.5f);
    ScreenPixelToCavansX = CavansSize.x / w;
    ScreenPixelToCavansY = CavansSize.y / h;
}

const std::string& GlobalValue::CurLevelID() { return _CurLevelID; }

// Text that is not a number is still stored as the id, while CurLevelNumberID becomes 0, the same
// number the tutorial has. "12a" thus gives the id "12a", the number 0 and a logged error.
void GlobalValue::SetCurLevelID(const std::string& id) {
    _CurLevelID = id;
    int number = 0;
    if (!ParseInt(id, number)) Debug::LogError("CurLevelID is not a level number: \"" + id + "\"");
    CurLevelNumberID = number;
    Debug::Log("CurLevelNumberID:" + std::to_string(CurLevelNumberID));
}

LevelConfigsData* GlobalValue::CurLevelData() {
    // One branch makes a new string, so the conditional yields a temporary in both cases; the
    // const reference keeps it alive until the function returns.
    const std::string& id = _CurLevelID == "0" ? std::string("1") : _CurLevelID;
    return ConfigManager::Instance()->FindConfigData<LevelConfigs>(id);
}

int GlobalValue::MovedSteps() { return _MovedSteps; }
void GlobalValue::SetMovedSteps(int value) {
    if (value == _MovedSteps) return;
    _MovedSteps = value;
    EventBus::Send(GameEventEnum::MoveStepChange);
}

int GlobalValue::MaxMoveSteps() { return _MaxMoveSteps; }
void GlobalValue::SetMaxMoveSteps(int value) {
    if (value == _MaxMoveSteps) return;
    _MaxMoveSteps = value;
    EventBus::Send(GameEventEnum::MoveStepChange);
}

// With a maximum of 10, 7 moved steps leave 3 and 12 moved steps leave 0.
int GlobalValue::LeftSteps() { return _MaxMoveSteps > _MovedSteps ? _MaxMoveSteps - _MovedSteps : 0; }

int GlobalValue::Score() { return _score; }
void GlobalValue::SetScore(int value) {
    if (value == _score) return;
    _score = value;
    EventBus::Send(GameEventEnum::ScoreChange, true);
}

int GlobalValue::ExtendLineSteps() { return _extendLineSteps; }
void GlobalValue::SetExtendLineSteps(int value) {
    if (value == _extendLineSteps) return;
    _extendLineSteps = value;
    EventBus::Send(GameEventEnum::ExtendLineStepsChange);
}

// These gates close while the ball-removal prop is picking or removing, so neither the shot nor
// another prop can change under it.
bool GlobalValue::CanDragCushion() { return WaitClearBall == 0; }
bool GlobalValue::CanChangeKickPoint() { return WaitClearBall == 0; }
bool GlobalValue::CanChangeKickForce() { return WaitClearBall == 0; }
bool GlobalValue::CanUseClearBallProp() { return WaitClearBall == 0; }
bool GlobalValue::CanChangeScrollDirection() { return WaitClearBall == 0; }
// Also closed while the cue ball is already waiting to be placed, so the prop cannot be spent
// twice for one placement.
bool GlobalValue::CanUsePutWhiteBallProp() { return !WhiteBallWaitPut && WaitClearBall == 0; }
// Also closed while extended-line steps remain, so a second use cannot overlap the first.
bool GlobalValue::CanUseExtendLineProp() { return WaitClearBall == 0 && _extendLineSteps <= 0; }

// Fields not named here, such as the level id, the current cue and the scene flags, keep their
// values across a restart.
void GlobalValue::OnGameStart() {
    // Without the tuning asset (already reported by the loader) the level keeps the budget and
    // thresholds it had; nothing here may crash the level start.
    const GlobalConfig::GlobalSetting* settings = Settings();

    // Steps go back before the budget changes, so a listener of this first event still sees the
    // old maximum. MoveStepChange can go out twice in one start.
    SetMovedSteps(0);
    BallEnterList.clear();
    if (settings) {
        SetMaxMoveSteps(settings->MaxLevelStep);
        CurLevelStarByScores.clear();
        size_t start = 0;
        const std::string& text = settings->LevelStarScores;
        // For "100,200" the first piece ends at 3 and start becomes 4; the second ends at the
        // text's size, 7, and start becomes 8, which ends the loop. Because of the <=, an empty
        // text or a trailing comma yields an empty piece, which is logged and adds no threshold.
        while (start <= text.size()) {
            size_t comma = text.find(',', start);
            if (comma == std::string::npos) comma = text.size();
            std::string_view piece(text.data() + start, comma - start);
            int threshold = 0;
            if (ParseInt(piece, threshold))
                CurLevelStarByScores.push_back(threshold);
            else
                Debug::LogError("LevelStarScores holds a piece that is not a number: \"" + std::string(piece) + "\"");
            start = comma + 1;
        }
    }
    ComboForever = true;
    ComboCount = 0;
    MaxComboCount = 0;
    // Written directly, not through SetScore, so listeners of ScoreChange hear nothing of this
    // reset.
    _score = 0;
    WhiteBallWaitPut = false;
    WaitClearBall = 0;
    // Goes through the setter, so leftover steps from the last level are announced as gone.
    SetExtendLineSteps(0);
    ShowWhiteBallCollideLine = false;
    EnableCurveKick = false;
    ExtendMaxBallLine = false;
    ExtroStarCountOnPass = 0;
    GetRamdomPropAfterGoalCount = 0;
    CurLevelTarget.clear();
    ImmuneBallName.clear();
    IsFirstPass = false;
    GetNewBall = false;
    SplitBallCount = 0;
    PoolCueForcePercent = 0;
    PoolCueImpactBallPoint = Vector3::zero;
    CleanRandomBallAfterRound = false;
    TargetBallDropInBlackHole = false;
    PropMoveSteps = 0;
    ShowLevelStarAnim = false;
    PreLevelPassStarCount = 0;
    PreLevelIsWin = false;
    ShowReviveCount = 0;
    NeedResetOnRivive = false;
    KickCount = 0;
    // Gives up this holder's share of the last level's aim data; the object goes when no other
    // shared pointer holds it.
    AutoAimBallInfo = nullptr;
    if (settings) BallRadius = settings->r_ball;
}
