/*
 * Runs a flying ball that acts in the Action2 step and pays out an item when it is potted or
 * cleaned away. Each step picks a moveType and plays the start animation; the end of that
 * animation carries out the move. A hop ends the action when its stop animation is over, while a
 * departure ends it before the flight. MoveIn is a separate entry that does not touch moveType or
 * the after-round sequence.
 */
#include "balls/BlockBall6.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "flow/items/ItemManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/events/EventCatalogue.h"

namespace Billiard {

REGISTER_COMPONENT(BlockBall6);

namespace {

constexpr int kCueFragmentType = 3;
// Gold hops land between these distances from where it took off.
constexpr float kHopMin = 0.45f, kHopMax = 1.1f;
constexpr int kShowSoundDelayMs = 300;
constexpr int kLandingPauseMs = 1000;

}  // namespace

void BlockBall6::VisitFields(FieldVisitor& v) {
    FlyingBlockBall::VisitFields(v);
    v.Field("lifeRound", lifeRound);
    v.Field("starSound", starSound);
    v.Field("moveSound", moveSound);
    v.Field("tail", tail);
}

void BlockBall6::OnStart() {
    Ball::OnStart();
    if (ballModel) ballModel->SetLocalEulerAngles(Vector3(0, 180, 0));
    InitAnimation();
}

// Both animator exits test moveType, so with None a state that ends outside an after-round action
// does nothing.
void BlockBall6::OnPrepare() { moveType = MoveType::None; }

void BlockBall6::OnAfterRoundAction(AfterRoundAction action) {
    if (action != AfterRoundAction::Action2) return;
    ++_lifeRound;
    isUpdating = true;
    // The step is counted before the test: with lifeRound 2, steps 1 and 2 hop and step 3 leaves.
    moveType = _lifeRound <= lifeRound ? MoveType::MoveToRandomPos : MoveType::MoveOut;
    PlayStartAnim();
}

Task<void> BlockBall6::PlayStartAnim() {
    Ref<BlockBall6> self = this;
    SetTrigger("IsShow");
    if (ballModel) ballModel->SetLocalEulerAngles(Vector3(0, 180, 0));
    co_await Delay(kShowSoundDelayMs);
    if (self) AudioManager::Instance()->PlaySound(self->starSound);
}

void BlockBall6::OnStartSateExit() {
    if (moveType == MoveType::MoveToRandomPos) HopWithin(kHopMin, kHopMax, moveSound);
    else if (moveType == MoveType::MoveOut) MoveOut();
}

void BlockBall6::OnStopSateExit() {
    // MoveOut has already ended its action, and a second OnActionEnd would push the sequence on
    // twice.
    if (moveType == MoveType::MoveToRandomPos) OnActionEnd();
}

Task<void> BlockBall6::MoveOut() {
    Ref<BlockBall6> self = this;
    isCustomMoving = true;
    // Out of play from now on, not potted: the registry drops it at its next round check.
    inHole = true;
    // The sequence does not wait for the flight out. The call runs other game code, so the ball is
    // tested again after it.
    OnActionEnd();
    if (!self) co_return;
    const Vector3 from = transform()->position();
    const Vector3 lifted(from.x, kFlightHeight, from.z);
    transform()->SetPosition(lifted);
    co_await DoPathMove(lifted, bornPosition, 0.5f, Ease::OutCubic)->WaitForCompletion();
    if (self) self->gameObject()->SetActive(false);
}

Task<void> BlockBall6::MoveIn() {
    Ref<BlockBall6> self = this;
    // Whichever of this call and OnStart comes first binds the animator; the other finds it set
    // and returns.
    InitAnimation();
    AudioManager::Instance()->PlaySound(moveSound);
    isCustomMoving = true;
    const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    // A point on a circle of radius 1.5 at height 1.5: an angle of 90 degrees gives about (0, 1.5,
    // 1.5).
    bornPosition = Vector3(kBornDistance * std::cos(angle), kBornDistance, kBornDistance * std::sin(angle));
    transform()->SetPosition(bornPosition);
    // With no free spot the flight ends over the world's origin.
    const Vector3 spot = SceneObjectManager::Instance()->GetRandomValidBallPos().value_or(Vector3::zero);
    const Vector3 target(spot.x, kFlightHeight, spot.z);
    if (ballModel) ballModel->SetLocalEulerAngles(Vector3(0, 180, 0));
    SetTrigger("IsMove");
    co_await DoPathMove(bornPosition, target, 0.4f, Ease::OutCubic)->WaitForCompletion();
    if (!self) co_return;
    self->SetTrigger("IsStop");
    const Vector3 landed(target.x, 0, target.z);
    self->SetPosition(landed);
    self->transform()->SetPosition(landed);
    co_await Delay(kLandingPauseMs);
    // The ball stays in custom movement for one second after touching down, so its ordinary work
    // resumes only then.
    if (self) self->isCustomMoving = false;
}

void BlockBall6::OnDropInHodeStart(Hole*) { GetReward(); }

void BlockBall6::OnCleanByProp() {
    Ball::OnCleanByProp();
    GetReward();
}

void BlockBall6::GetReward() {
    Debug::Log("获得额外奖励");
    std::vector<const ItemConfigsData*> fragments;
    if (ItemConfigs* table = ConfigManager::Instance()->GetConfigs<ItemConfigs>()) {
        for (const ItemConfigsData& row : table->dataArray) {
            // The pointers lead into the table's own rows, so they may be used only while
            // dataArray stays unchanged, as it does here.
            if (row.type == kCueFragmentType) fragments.push_back(&row);
        }
    }
    if (fragments.empty()) return;
    // The upper bound has to be exclusive: three fragments give an index from 0 to 2. The empty
    // list has returned above.
    const ItemConfigsData* pick = fragments[static_cast<size_t>(Random::Range(0, static_cast<int>(fragments.size())))];
    ItemManager::Instance()->AddItemCount(pick->id, 1, false, true);
    EventBus::Send(UIEvent::ShowGameReward, ItemData{pick->id, 1});
}

void BlockBall6::OnPutInPipe() {
    if (tail) tail->SetActive(false);
}

}  // namespace Billiard
