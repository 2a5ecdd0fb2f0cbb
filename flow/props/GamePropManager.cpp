#include "flow/props/GamePropManager.h"

#include "engine/events/EventBus.h"
#include "framework/events/EventCatalogue.h"
#include "framework/state/GlobalValue.h"

namespace Billiard {

REGISTER_COMPONENT(GamePropManager);

void GamePropManager::UsePutWhiteBallProp() {
    GlobalValue::WhiteBallWaitPut = true;
    EventBus::Send(GameEventEnum::UsePutWhiteBallProp);
}

void GamePropManager::OnClearBallByProp() {
    GlobalValue::WaitClearBall = 2;
    EventBus::Send(UIEvent::HideCleanRandomBall);
}

void GamePropManager::AfterUseClearBallPropAnimEnd() {
    GlobalValue::WaitClearBall = 0;
    EventBus::Send(GameEventEnum::BallUpdateEnd);
}

}  // namespace Billiard
