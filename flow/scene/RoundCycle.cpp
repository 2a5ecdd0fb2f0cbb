// The registry's side of a round: what every ball prepares before a shot, the after-round steps
// the special balls run once everything has stopped, and the end of the round with its combo
// reset, its wait for falling balls and its step charge.
#include "balls/Ball.h"
#include "balls/BlockBall5.h"
#include "balls/cue/PoolCue.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/events/EventCatalogue.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Hole.h"

namespace Billiard {

void SceneObjectManager::PrepareRound() {
    if (!GlobalValue::InGameScene) return;
    BlockBall5::Count = 0;
    // Before the prepare hooks: the cue ball comes back onto the table in its own.
    const bool cueBallPotted = whiteBall && whiteBall->inHole;
    // Copy: a prepare hook may add or remove balls.
    const std::vector<Ref<Ball>> current = balls;
    for (const Ref<Ball>& ball : current) {
        if (ball) ball->OnPrepare();
    }
    // After a pocketed cue ball the auto-aim is exact.
    if (poolCue) poolCue->OnPrepare(!cueBallPotted);
    if (roundCount > 0) {
        if (roundEnterBallCount > 0) {
            missRoundCount = 0;
        } else {
            ++missRoundCount;
        }
    }
    ++roundCount;
    roundEnterBallCount = 0;
    roundKickEnterBallCount = 0;
    // Two or more rounds in a row without a pocketed ball.
    if (missRoundCount > 1) EventBus::Send(UIEvent::ShowExtendLinePropTip);
    if (GlobalValue::LeftSteps() < static_cast<int>(GetNormalBallInScene().size())) {
        EventBus::Send(UIEvent::ShowMoveStepPropTip);
    }
    afterRoundAction = AfterRoundAction::None;
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    if (config && GlobalValue::ComboCount >= config->globalSetting.AddScenePropCombo) AddSceneProp();
}

void SceneObjectManager::DoBallAfterRoundAction() {
    // The step resumes once no ball is busy: with two busy balls the first to finish must not
    // move the sequence on past the other.
    if (AnyBallUpdating()) return;
    while (true) {
        afterRoundAction = static_cast<AfterRoundAction>(static_cast<int>(afterRoundAction) + 1);
        if (static_cast<int>(afterRoundAction) > static_cast<int>(AfterRoundAction::BlackHole) ||
            GlobalValue::TargetBallDropInBlackHole) {
            OnBallAfterRoundActionEnd();
            return;
        }
        // A ball-removal pickup collected this round takes its ball; the steps do not wait for it.
        if (afterRoundAction == AfterRoundAction::CleanBall ||
            afterRoundAction == AfterRoundAction::CleanBallAfterAction1) {
            if (GlobalValue::CleanRandomBallAfterRound) {
                GlobalValue::CleanRandomBallAfterRound = false;
                CleanRandomBall();
            }
            continue;
        }
        const std::vector<Ref<Ball>> current = balls;
        for (const Ref<Ball>& ball : current) {
            if (ball) ball->OnAfterRoundAction(afterRoundAction);
        }
        // A busy ball resumes the steps itself when its action is over (or the physics step does,
        // for the walking ball).
        if (AnyBallUpdating()) return;
    }
}

void SceneObjectManager::OnBallAfterRoundActionEnd() {
    Debug::Log("OnBallAfterRoundActionEnd ");
    const bool cueBallPotted = whiteBall && whiteBall->inHole;
    if (roundEnterBallCount == 0 || cueBallPotted) {
        GlobalValue::ComboForever = false;
        if (GameManager::Instance()->IsState(GameState::AfterRoundAction)) {
            GlobalValue::ComboCount = 0;
            RemoveSceneProps();
            Debug::Log("Commbo : " + std::to_string(GlobalValue::ComboCount));
        }
    }
    if (roundEnterBallCount > 1) {
        const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
        if (config) AudioManager::Instance()->PlaySound(config->soundSetting.comboSound);
    }
    roundEnd_ = StartCoroutine(CheckStartNextRound());
}

void SceneObjectManager::RemoveSceneProps() {
    if (!holes) return;
    for (const Ref<Hole>& hole : *holes) {
        if (hole) hole->RemoveProp();
    }
}

Coroutine SceneObjectManager::CheckStartNextRound() {
    auto falling = [this]() -> Ball* {
        for (const Ref<Ball>& ball : balls) {
            if (ball && ball->inHole && ball->gameObject()->activeInHierarchy()) return ball.get();
        }
        return nullptr;
    };
    // Every drop ends within a few seconds; one that does not must not hold the level for ever.
    float waited = 0.0f;
    while (Ball* ball = falling()) {
        if (waited > kLongestFallSeconds) {
            Debug::LogError(ball->name() + " still falling into its pocket after " +
                            std::to_string(static_cast<int>(kLongestFallSeconds)) + " s: the round ends without it");
            break;
        }
        co_await NextFrame{};
        waited += Time::deltaTime();
    }
    const bool cueBallPotted = whiteBall && whiteBall->inHole;
    if (cueBallPotted) {
        GlobalValue::SetMovedSteps(GlobalValue::MovedSteps() + 2);
    } else if (roundEnterBallCount == 0) {
        GlobalValue::SetMovedSteps(GlobalValue::MovedSteps() + 1);
    }
    ++GlobalValue::KickCount;
    EventBus::Send(GameEventEnum::BallUpdateEnd);
}

}  // namespace Billiard
