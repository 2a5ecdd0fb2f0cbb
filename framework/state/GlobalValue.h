#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

struct LevelConfigsData;
struct PoolCueLevelConfigsData;
namespace Billiard {
enum class BallKickArea : int;  // 0 when the spin marker lies in no area
struct BallPriorityInfo;
}  // namespace Billiard
enum class Guide1StepEnum : int;
enum class Guide2StepEnum : int;
enum class Guide3StepEnum : int;

// The process-wide state of the game: screen metrics, table and solver constants, the level
// being played with its counters, the shot input of the round, prop and cue-skill flags,
// results handed to the screens, and the tutorial steps. Static members only; main thread only.
//
// Four counters are properties whose setters send their change event on the bus only when the
// value really changes; the gates tell the controls whether they may act now.
class GlobalValue {
public:
    GlobalValue() = delete;

    // --- Screen metrics, from the screen size W x H in pixels; the canvas keeps a height of 720
    // and takes the screen's aspect.
    static const Vector2 DesignScreen;
    static Vector2 CavansSize;
    static Vector2 ScreenSize;
    static Vector2 HalfScreenSize;
    static float ScreenPixelToCavansX;
    static float ScreenPixelToCavansY;
    // Recomputes the metrics from the current screen size. They are taken once when the program
    // starts; the program calls this when its window is created or resized, so that screen and
    // canvas points stay in step with a window that is not the design size.
    static void RefreshScreenMetrics();

    // --- Fixed values.
    static inline const std::string WhiteBallName = "Ball0";  // object name of the cue ball
    static constexpr float tol = 1e-12f;                      // solver root filter
    static constexpr float english_fraction = 0.5f;           // cue strike
    static constexpr float LightHeight = 6;                   // ball shadows
    static constexpr float BallShadowSize = 0.126f;

    // --- Level identity and scene flags.
    // The level id as decimal text; "0" is the tutorial level. Setting it also sets
    // CurLevelNumberID and logs the number.
    static const std::string& CurLevelID();
    static void SetCurLevelID(const std::string& id);
    static int CurLevelNumberID;
    static std::string CurLevelTarget;  // required pocketing order "n,n,..."; empty: any order
    static std::vector<int> CurLevelStarByScores;  // ascending scores of one, two, three stars
    static float BallRadius;
    static int PreLevelID;  // last non-tutorial level whose file was loaded
    static bool PreLevelIsWin;
    static PoolCueLevelConfigsData* CurPoolCueData;  // the cue on the table; owned by its table
    static bool InGameScene;
    static bool InEditorScene;
    static bool BootGuideScene;
    static Guide1StepEnum Guide1Step;
    static Guide2StepEnum Guide2Step;
    static Guide3StepEnum Guide3Step;
    // The level-table row of CurLevelID, or null; the tutorial "0" reads the row of level 1.
    static LevelConfigsData* CurLevelData();

    // --- Steps, score and combo.
    static int MovedSteps();
    static void SetMovedSteps(int value);  // MoveStepChange when it changes
    static int MaxMoveSteps();
    static void SetMaxMoveSteps(int value);  // MoveStepChange when it changes
    static int LeftSteps();                  // never negative
    static int Score();
    static void SetScore(int value);  // ScoreChange [true] when it changes
    static int ComboCount;
    static int MaxComboCount;
    static bool ComboForever;  // no round has broken the combo yet
    static std::vector<int> BallEnterList;  // numbers of the potted target balls, in order
    static int KickCount;
    static int PropMoveSteps;
    static bool ShowHeartBrokenAnim;
    static int ShowReviveCount;
    static bool NeedResetOnRivive;
    static bool TargetBallDropInBlackHole;

    // --- Shot input of the round.
    static float PoolCueForce;
    static float PoolCueForcePercent;  // 0 to 1
    static Vector3 PoolCueImpactBallPoint;
    static Vector2 BallKickPoint;
    static Billiard::BallKickArea BallKickArea;
    static float BallKickAngle;
    static bool EnableCurveKick;
    static std::shared_ptr<Billiard::BallPriorityInfo> AutoAimBallInfo;

    // --- Props.
    static int ExtendLineSteps();
    static void SetExtendLineSteps(int value);  // ExtendLineStepsChange when it changes
    static float ExtendLineLength;
    static bool WhiteBallWaitPut;
    static int WaitClearBall;  // ball-removal prop: 0 idle, 1 picking a ball, 2 removing
    static bool CleanRandomBallAfterRound;
    static int SplitBallCount;

    // --- Cue-skill effects.
    static bool ShowWhiteBallCollideLine;
    static int ExtroStarCountOnPass;
    static bool ExtendMaxBallLine;
    static float ExtendMaxBallLineLength;
    static int GetRamdomPropAfterGoalCount;
    static std::string ImmuneBallName;
    static float AddBlockBall6Probability;

    // --- Results handed to the screens.
    static bool IsFirstPass;
    static bool GetNewBall;
    static bool ShowLevelStarAnim;
    static int PreLevelPassStarCount;
    static int PreLevelStar;  // 1 to 3 stars, 4 for an all-clear
    static bool ShowRateUSPanel;
    static bool OpenLevelTargetOnRateClose;
    static bool CanShowRateUs;
    static bool EnableScrollLevel;

    // --- Gates of the controls.
    static bool CanDragCushion();
    static bool CanChangeKickPoint();
    static bool CanChangeKickForce();
    static bool CanUseClearBallProp();
    static bool CanChangeScrollDirection();
    static bool CanUsePutWhiteBallProp();
    static bool CanUseExtendLineProp();

    // The per-level reset, at every level start and restart.
    static void OnGameStart();

private:
    static std::string _CurLevelID;
    static int _MovedSteps;
    static int _MaxMoveSteps;
    static int _score;
    static int _extendLineSteps;
};
