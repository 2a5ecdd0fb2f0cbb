/*
 * Turns prop use into changes of GlobalValue and events that tell the rest of the game. Ball
 * removal steps WaitClearBall from 0 to 1 while the player chooses, to 2 while the ball is taken
 * away, and back to 0 at the end.
 */
#include "flow/props/GamePropManager.h"

#include "engine/events/EventBus.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"

namespace Billiard {

REGISTER_COMPONENT(GamePropManager);

void GamePropManager::UseExtendLineProp(float extendLength, int addValidSteps) {
    // Shots add up while the length is replaced: 2 left plus 3 new gives 5, all at the new length.
    GlobalValue::SetExtendLineSteps(GlobalValue::ExtendLineSteps() + addValidSteps);
    GlobalValue::ExtendLineLength = extendLength;
    EventBus::Send(GameEventEnum::ExtendLine);
}

void GamePropManager::UsePutWhiteBallProp() {
    GlobalValue::WhiteBallWaitPut = true;
    EventBus::Send(GameEventEnum::UsePutWhiteBallProp);
}

void GamePropManager::UseClearBallProp() {
    GlobalValue::WaitClearBall = 1;
    SceneObjectManager::Instance()->HideLine();
    SceneObjectManager::Instance()->HidePoolCue();
    EventBus::Send(UIEvent::ShowCleanRandomBall);
}

void GamePropManager::OnClearBallByProp() {
    GlobalValue::WaitClearBall = 2;
    EventBus::Send(UIEvent::HideCleanRandomBall);
}

void GamePropManager::AfterUseClearBallPropAnimEnd() {
    // Cleared before the event, so its listeners already see the removal as finished.
    GlobalValue::WaitClearBall = 0;
    EventBus::Send(GameEventEnum::BallUpdateEnd);
}

void GamePropManager::UseAddMoveStepProp(int addValidSteps) {
    GlobalValue::SetMaxMoveSteps(GlobalValue::MaxMoveSteps() + addValidSteps);
}

void GamePropManager::OnKickBall() {
    // The guard keeps the count from going below zero on ordinary shots.
    if (GlobalValue::ExtendLineSteps() > 0) GlobalValue::SetExtendLineSteps(GlobalValue::ExtendLineSteps() - 1);
}

}  // namespace Billiard
