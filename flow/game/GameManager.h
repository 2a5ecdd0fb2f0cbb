#pragma once

#include <string>
#include <vector>

#include "engine/async/Coroutine.h"
#include "engine/async/Task.h"
#include "flow/game/GameState.h"
#include "framework/events/EventCatalogue.h"
#include "framework/singletons/Singletons.h"

namespace Billiard {

class Ball;

// Runs one level of play: its state, the start of each round, the booking of every pocketed ball
// (target order, score, combo sound, round counters), the decision after each round whether the
// level is won, lost or goes on, the win sequence, the failure rules and the revive. The per-level
// numbers live in GlobalValue.
class GameManager : public SceneSingleton<GameManager> {
    EVENT_LISTENER(GameManager, SceneSingleton<GameManager>) {
        bind.On(GameEventEnum::BallUpdateEnd, &GameManager::OnBallUpdateEnd);
        bind.On(GameEventEnum::PoolCueReady, &GameManager::OnPoolCueReady);
    }

    GameState state = GameState::PrepareScene;
    bool IsRunning = false;
    bool isWrongKickOrder = false;  // a target ball went down out of the required order
    bool playComboAudioInRound = false;

    void SetState(GameState value) { state = value; }
    bool IsState(GameState value) const { return state == value; }

    // --- Round start.
    // One frame after a level starts or restarts. A new level run begins: sequences of the last
    // one (win, failure) stop at their next wait.
    void Initialize() {
        ++levelRun_;
        PrepareRound();
    }
    void PrepareRound();
    void Run() { IsRunning = true; }
    void Pause() { IsRunning = false; }

    // --- Pocketed balls.
    void CheckEnterBall(Ball* ball, bool byKick);
    void AddTargetEnterBall(Ball* ball);
    void CheckBallEnterBlackHole(Ball* ball);
    void AddCommboCount();
    int GetNextTargetBallNumber() const;
    void AddMoveStep();

    // --- Scores and stars.
    int GetBallEnterScore(int combo) const;
    int GetAllBallLeftMaxScore() const;
    int GetStarByScore(int score) const;
    int GetAllBallLeftMaxStar() const { return GetStarByScore(GetAllBallLeftMaxScore()); }

    // --- Round end and level end.
    void OnBallUpdateEnd();
    void OnPoolCueReady();
    void OnRoundEnd();
    bool CheckLevelComplete();
    bool CheckLevelEnd();

    // --- Level flow.
    void ResetLevel();
    void Revive();
    void CancelRevive();
    void GameFailure(bool needReset, bool resetLevel);
    Task<> GameCompleteAsync();
    void SaveLevelData();

private:
    // The sequences hold the manager weakly: they run on across waits and scene changes.
    static Task<> CompleteSequence(Ref<GameManager> self, int levelRun);
    static Task<> FailureSequence(Ref<GameManager> self, int levelRun);
    Coroutine FinishReset();
    static std::vector<std::string> TargetOrder();

    int levelRun_ = 0;
};

}  // namespace Billiard
