/*
 * Books pocketed balls into GlobalValue and, after each round, either prepares the next shot or
 * ends the level. ResetLevel rebuilds the table and one frame later FinishReset prepares the first
 * round. When the balls stop or the cue reports ready, CheckLevelEnd starts the win or failure
 * path itself and returns true, or returns false so that the caller runs PrepareRound. The win and
 * failure sequences run across waits, so each carries the levelRun_ value it began with and gives
 * up its work on the level once that number has moved on.
 */
#include "flow/game/GameManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "balls/Ball.h"
#include "balls/BallKickArea.h"
#include "balls/cue/PoolCue.h"
#include "engine/async/Coroutine.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/items/ItemManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/player/PlayerDataManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"

namespace Billiard {

namespace {

const GlobalConfig::GlobalSetting& Settings() {
    // A static default setting lets callers read through the reference even while no global config
    // is loaded.
    static const GlobalConfig::GlobalSetting kNone;
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    return config ? config->globalSetting : kNone;
}

std::string LevelAction() { return "action,level_" + GlobalValue::CurLevelID(); }

// from_chars leaves the value untouched on failure, so empty text, a leading space or a number too
// big for int gives 0, while "12x" gives 12.
int ParseInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

SceneObjectManager* Registry() { return SceneObjectManager::Instance(); }

}  // namespace

// Splits at commas without trimming, so "3,5,8" gives "3", "5" and "8", and a space would stay
// part of its entry. For the last piece comma is npos, and substr cuts the huge length off at the
// end of the text. Empty text gives one empty entry, which is why both callers test for an empty
// target first.
std::vector<std::string> GameManager::TargetOrder() {
    std::vector<std::string> order;
    const std::string& text = GlobalValue::CurLevelTarget;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        order.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return order;
}

// The aiming state is set before the PrepareRound event goes out, and the kick point is back at
// the centre before KickPointChange does. isWrongKickOrder is not touched here, since
// CheckLevelEnd has already judged it by now.
void GameManager::PrepareRound() {
    playComboAudioInRound = false;
    GlobalValue::WhiteBallWaitPut = false;
    Registry()->PrepareRound();
    state = GameState::AimBall;
    EventBus::Send(GameEventEnum::PrepareRound);
    GlobalValue::BallKickPoint = Vector2(0.0f, 0.0f);
    GlobalValue::BallKickArea = BallKickArea::Center;
    GlobalValue::EnableCurveKick = false;
    GlobalValue::PoolCueImpactBallPoint = Vector3::zero;
    EventBus::Send(GamePanelEventEnum::KickPointChange);
    Debug::Log("剩余最大得分 : " + std::to_string(GetAllBallLeftMaxScore()));
}

void GameManager::CheckEnterBall(Ball* ball, bool byKick) {
    if (ball->type == BallType::Normal) {
        isWrongKickOrder = false;
        if (GlobalValue::CurLevelTarget.empty()) {
            AddTargetEnterBall(ball);
        } else {
            // The number of balls booked so far is also the index of the next one due. With target
            // "3,5,8" and one ball booked, only ball 5 is accepted; ball 8 would set
            // isWrongKickOrder and not be booked. Once the whole order is booked, further balls
            // neither score nor count as wrong.
            const std::vector<std::string> order = TargetOrder();
            const size_t booked = GlobalValue::BallEnterList.size();
            if (booked < order.size()) {
                if (order[booked] == std::to_string(ball->number)) {
                    AddTargetEnterBall(ball);
                } else {
                    Debug::Log("击球顺序出错");
                    isWrongKickOrder = true;
                }
            }
        }
    }
    // The cue ball stays out of the round counters and the event. Every other ball is counted,
    // even one that was refused for its order.
    if (ball->type == BallType::White) return;
    SceneObjectManager* registry = Registry();
    ++registry->roundEnterBallCount;
    if (byKick) ++registry->roundKickEnterBallCount;
    EventBus::Send(GameEventEnum::BallEnterHole);
}

void GameManager::AddTargetEnterBall(Ball* ball) {
    Debug::Log("AddTargetEnterBall : " + ball->Info());
    GlobalValue::BallEnterList.push_back(ball->number);
    // The score depends on the combo count at this moment, so a combo step meant to cover this
    // ball must be added before the call.
    const int score = GetBallEnterScore(GlobalValue::ComboCount);
    Debug::Log("分数 : " + std::to_string(score));
    GlobalValue::SetScore(GlobalValue::Score() + score);
    // The flag limits the combo sound to once a round, however many balls follow; PrepareRound
    // clears it.
    if (!playComboAudioInRound && GlobalValue::ComboCount >= 3) {
        const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
        if (config) AudioManager::Instance()->PlaySound(config->soundSetting.comboSound);
        playComboAudioInRound = true;
    }
}

// Only raises a flag. The loss itself comes when CheckLevelEnd next runs and tests this flag ahead
// of everything else.
void GameManager::CheckBallEnterBlackHole(Ball* ball) {
    if (ball->type == BallType::Normal && ball->number >= 1 && ball->number <= 15) {
        GlobalValue::TargetBallDropInBlackHole = true;
    }
}

void GameManager::AddCommboCount() {
    ++GlobalValue::ComboCount;
    GlobalValue::MaxComboCount = std::max(GlobalValue::MaxComboCount, GlobalValue::ComboCount);
    // A combo of one is not announced; the number first shows at two.
    if (GlobalValue::ComboCount > 1) EventBus::Send(UIEvent::ShowComboNumber, GlobalValue::ComboCount);
    Debug::Log("Commbo : " + std::to_string(GlobalValue::ComboCount));
}

// Returns 0 when the level has no order or the order is used up, so 0 means "no particular ball".
// With "3,5,8" and two balls booked it returns 8.
int GameManager::GetNextTargetBallNumber() const {
    if (GlobalValue::CurLevelTarget.empty()) return 0;
    const std::vector<std::string> order = TargetOrder();
    const size_t booked = GlobalValue::BallEnterList.size();
    return booked < order.size() ? ParseInt(order[booked]) : 0;
}

void GameManager::AddMoveStep() { GlobalValue::SetMovedSteps(GlobalValue::MovedSteps() + 1); }

// The combo counts from 1, where the bonus is zero. With 100 per ball and 20 per combo step, a
// third ball in a row is worth 100 + 20 * 2 = 140.
int GameManager::GetBallEnterScore(int combo) const {
    const GlobalConfig::GlobalSetting& s = Settings();
    return s.BallEnterScore + s.BallComboEnterScore * (combo - 1);
}

// Assumes every normal ball left goes down with an unbroken combo at one step each, and that spare
// steps are paid out. With two balls, a combo of 1 and five steps left, the balls score at combos
// 2 and 3 and three steps are converted. The max keeps a shortage of steps from lowering the
// total.
int GameManager::GetAllBallLeftMaxScore() const {
    const int n = static_cast<int>(Registry()->GetNormalBallInScene().size());
    const int c = GlobalValue::ComboCount;
    int total = 0;
    for (int k = 1; k <= n; ++k) total += GetBallEnterScore(c + k);
    total += std::max(0, GlobalValue::LeftSteps() - n) * Settings().MoveStepToScore;
    return total + GlobalValue::Score();
}

// Searches from the top, so the thresholds must rise. With 100, 200 and 300, a score of 250 stops
// at the second and gives 2 stars; 50 gives 0, as does an empty list.
int GameManager::GetStarByScore(int score) const {
    const std::vector<int>& thresholds = GlobalValue::CurLevelStarByScores;
    for (int i = static_cast<int>(thresholds.size()) - 1; i >= 0; --i) {
        if (score >= thresholds[i]) return i + 1;
    }
    return 0;
}

void GameManager::OnBallUpdateEnd() {
    // Must be set before the early return below, because OnPoolCueReady acts only in this state;
    // otherwise no one would start the next round.
    state = GameState::WaitNextShoot;
    // A cue still in its strike sequence starts the round itself when it reports ready.
    const PoolCue* cue = Registry()->poolCue.get();
    if (cue && !cue->ready) return;
    if (!CheckLevelEnd()) PrepareRound();
}

// If the cue is ready while the balls still roll, the state test fails and OnBallUpdateEnd does
// the work later. Whichever of the two events comes last carries the round on.
void GameManager::OnPoolCueReady() {
    if (state == GameState::WaitNextShoot && !CheckLevelEnd()) PrepareRound();
}

void GameManager::OnRoundEnd() {
    if (!CheckLevelEnd()) PrepareRound();
}

// Tests for the win alone and ignores steps and holes. True means the win sequence has already
// been started, so the caller must not start it again.
bool GameManager::CheckLevelComplete() {
    if (static_cast<int>(GlobalValue::BallEnterList.size()) < Registry()->targetBallCount) return false;
    GameCompleteAsync();
    return true;
}

// The order of the tests sets the rules. A target ball in a black hole loses even if all the
// others are booked, and a win on the very last step counts before the step limit does. With a
// maximum of 10, play goes on after step 9, while step 10 without a win leads to the failure that
// offers a revive.
bool GameManager::CheckLevelEnd() {
    if (GlobalValue::TargetBallDropInBlackHole) {
        GameFailure(true, true);
        return true;
    }
    const int moved = GlobalValue::MovedSteps();
    const int max = GlobalValue::MaxMoveSteps();
    if (moved <= max || GlobalValue::InEditorScene) {
        if (static_cast<int>(GlobalValue::BallEnterList.size()) >= Registry()->targetBallCount) {
            GameCompleteAsync();
            return true;
        }
        // Steps alone are not enough: with no normal hole open, or after a wrong-order ball, the
        // level is lost as well.
        const bool stepsLeft = moved != max || GlobalValue::InEditorScene;
        if (stepsLeft && !Registry()->GetOpenedHoles(HoleType::Normal).empty() && !isWrongKickOrder) return false;
    }
    GameFailure(false, false);
    return true;
}

// With needReset the level restarts by itself after the failure animation; without it the player
// is offered a revive. Levels numbered 2 or lower get the reset panel in both cases. The failure
// is counted and saved before this choice, so every path records it.
void GameManager::GameFailure(bool needReset, bool resetLevel) {
    (void)resetLevel;
    GlobalValue::NeedResetOnRivive = needReset;
    IsRunning = false;
    Registry()->HideLine();
    Registry()->HidePoolCue();
    auto* record = PlayerDataManager::Instance()->PlayerDataAccess();
    ++record->saveData()->playerFailCount;
    record->SaveToStorage();
    if (GlobalValue::CurLevelNumberID <= 2) {
        UIManager::Instance()->Open("ResetPanel");
        return;
    }
    if (needReset) {
        HalverySDK::Instance()->TrackEvent("level_failed_v4", LevelAction());
        HalverySDK::Instance()->TrackEvent("level_end");
        FailureSequence(this, levelRun_);
        return;
    }
    ++GlobalValue::ShowReviveCount;
    UIManager::Instance()->Open("RevivePanel");
    HalverySDK::Instance()->TrackEvent("level_revive_show", LevelAction());
}

Task<> GameManager::FailureSequence(Ref<GameManager> self, int levelRun) {
    GlobalValue::PreLevelIsWin = false;
    EventBus::Send(UIEvent::ShowGameFailAnim);
    co_await Delay{3000};
    // Sent without checking the run, so the animation is taken down even if another level has
    // begun; only the reset depends on the check.
    EventBus::Send(UIEvent::HideGameFailAnim);
    if (self && self->levelRun_ == levelRun) self->ResetLevel();
}

Task<> GameManager::GameCompleteAsync() { return CompleteSequence(this, levelRun_); }

Task<> GameManager::CompleteSequence(Ref<GameManager> self, int levelRun) {
    // The sequence outlives waits; it goes on only while the same level is still on the table.
    auto stillHere = [&self, levelRun] { return self && self->levelRun_ == levelRun; };
    self->Pause();
    Registry()->HideLine();
    Registry()->HidePoolCue();
    GlobalValue::PreLevelIsWin = true;
    if (GlobalValue::BootGuideScene) {
        // The tutorial level earns no stars: its win ends the first guide and leaves the table.
        GlobalValue::Guide1Step = Guide1StepEnum::GameSuccess;
        GuideManager* guide = GuideManager::Instance();
        guide->Record(1, static_cast<int>(Guide1StepEnum::GameSuccess));
        GlobalValue::BootGuideScene = false;
        guide->SaveGuideData();
        GameSceneManager::Instance()->GameToHomeScene();
        co_return;
    }
    HalverySDK::Instance()->TrackEvent("level_success_v4", LevelAction());
    if (GlobalValue::ComboForever) {
        EventBus::Send(UIEvent::ShowGameAllClearAnim);
        co_await Delay{2000};
        if (!stillHere()) co_return;
    } else {
        EventBus::Send(UIEvent::ShowGameSuccessAnim);
    }
    Debug::Log("GameComplete:" + GlobalValue::CurLevelID());
    GuideManager::Instance()->Init();
    // Saved before the waits below, while GlobalValue still describes this level. Leaving during
    // the step countdown therefore loses no result.
    self->SaveLevelData();
    // SaveLevelData has already counted the unused steps, so this loop only paces the display: a
    // maximum of 10 with 7 moved sends three events, one after each gap.
    const int left = std::max(0, GlobalValue::MaxMoveSteps() - GlobalValue::MovedSteps());
    const int gap = static_cast<int>(std::lround(Settings().MoveStepToScoreGapTime * 1000.0f));
    for (int i = 0; i < left; ++i) {
        co_await Delay{gap};
        if (!stillHere()) co_return;
        EventBus::Send(UIEvent::ShowMoveStepToScore);
    }
    co_await Delay{500};
    HalverySDK::Instance()->ShowLevelEndInterstitialAd();
    co_await Delay{1000};
    HalverySDK::Instance()->ShowLevelEndInterstitialAd();
    // Keeps the success panel from opening over a level started during the last waits.
    if (!stillHere()) co_return;
    UIManager::Instance()->Open("GameSuccessPanel", {true});
    if (GlobalValue::CurLevelNumberID <= 50) HalverySDK::Instance()->TrackEvent("level_" + GlobalValue::CurLevelID());
    HalverySDK::Instance()->TrackEvent("level_end");
}

// Unused steps are converted on top of the running score: 3 steps at 50 plus a score of 400 make
// 550, and that total decides the stars.
void GameManager::SaveLevelData() {
    const GlobalConfig::GlobalSetting& s = Settings();
    const int total = std::max(0, GlobalValue::MaxMoveSteps() - GlobalValue::MovedSteps()) * s.MoveStepToScore +
                      GlobalValue::Score();
    Debug::Log("关卡得分:" + std::to_string(total));
    const int stars = GetStarByScore(total);
    GlobalValue::PreLevelStar = stars;
    auto* record = PlayerDataManager::Instance()->PlayerDataAccess();
    PlayerDataManager::PlayerData& data = *record->saveData();
    const std::string& id = GlobalValue::CurLevelID();
    // Compared as numbers and only ever raised, so replaying an earlier level does not set
    // progress back.
    data.playerMaxLevelID = std::max(data.playerMaxLevelID, ParseInt(id));
    int saved = stars;
    if (GlobalValue::ComboForever) {
        saved = 4;
        GlobalValue::PreLevelStar = 4;
    }
    if (!data.playerLevelStars) data.playerLevelStars.emplace();
    auto& levelStars = *data.playerLevelStars;
    // A replay can only improve the record: 2 stars become 3, but a later 1 changes nothing.
    if (auto it = levelStars.find(id); it != levelStars.end()) {
        if (it->second < saved) {
            it->second = saved;
            GlobalValue::ShowLevelStarAnim = true;
        }
        GlobalValue::IsFirstPass = false;
    } else {
        levelStars.emplace(id, saved);
        // The key belongs to the first pass of a level whose config row has a ball, so replays do
        // not earn it again.
        const LevelConfigsData* row = ConfigManager::Instance()->FindConfigData<LevelConfigs>(id);
        if (row && row->ball > 0) {
            ++data.boxKeyCount;
            GlobalValue::GetNewBall = true;
        }
        GlobalValue::IsFirstPass = true;
        GlobalValue::ShowLevelStarAnim = true;
    }
    record->SaveToStorage();
    // A win pays its stars (not the all-clear's 4) and a cue skill's extra stars.
    const int reward = stars + GlobalValue::ExtroStarCountOnPass;
    // Outside the first-pass branch, so replays are paid too.
    ItemManager::Instance()->AddItemCount(ItemKey::gold, reward, false, true);
    GlobalValue::PreLevelPassStarCount = reward;
}

void GameManager::ResetLevel() {
    if (GlobalValue::CurLevelID() != "0") HalverySDK::Instance()->TrackEvent("level_start_v4", LevelAction());
    // Raised here as well as in Initialize one frame later, so a sequence waking in between stops
    // too. Only a difference in the number matters, not its size.
    ++levelRun_;
    // The level starts afresh: a wrong-order shot of the lost attempt must not fail the new one.
    isWrongKickOrder = false;
    GlobalValue::OnGameStart();
    PoolCueManager::Instance()->InitEquipPoolCueSkills();
    EventBus::Send(GameEventEnum::LevelResetStart);
    GlobalValue::InGameScene = true;
    SceneObjectManager* registry = Registry();
    // The old objects go before the new level is built, and the registry is initialized only after
    // the items exist.
    registry->ClearScene();
    LevelConfigManager::Instance()->LoadAndCreateLevelItems();
    registry->Initialize();
    StartCoroutine(FinishReset());
}

// Initialize prepares the round before LevelResetComplete is sent, and IsRunning turns true only
// after that event.
Coroutine GameManager::FinishReset() {
    co_await NextFrame{};
    Initialize();
    EventBus::Send(GameEventEnum::LevelResetComplete);
    Run();
    AudioManager::Instance()->PlayGameMusic();
    Registry()->ShowPoolCamera();
}

void GameManager::Revive() {
    // Counted from the steps moved, not the old maximum, so the player gets exactly five more: 10
    // moved gives a maximum of 15.
    GlobalValue::SetMaxMoveSteps(GlobalValue::MovedSteps() + 5);
    IsRunning = true;
    // The revive forgives the shot that lost: a wrong-order loss would otherwise fail again at
    // once in the check below.
    isWrongKickOrder = false;
    SceneObjectManager* registry = Registry();
    registry->OpenAllHoleBySoild();
    registry->RemoveBlackHole();
    if (!CheckLevelEnd()) PrepareRound();
}

void GameManager::CancelRevive() { UIManager::Instance()->DelayOpen("ResetPanel", 0.5f); }

}  // namespace Billiard
