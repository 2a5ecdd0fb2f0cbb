/*
 * Gives a set of block balls their special effects, each hung on the hooks for prepare, contact,
 * drop or after-round action. Prepare records what the later hooks need, such as a start position,
 * a round count or leave to split. Effects reach the rest of the game through the counters in
 * GlobalValue and through the scene registry, which adds and removes balls and holes. Most
 * reactions first ask whether the player is immune to their kind.
 */
#include "balls/SimpleBlockBalls.h"

#include "balls/BallCopies.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Hole.h"

namespace Billiard {

REGISTER_COMPONENT(BlockBall0);
REGISTER_COMPONENT(BlockBall1);
REGISTER_COMPONENT(BlockBall2);
REGISTER_COMPONENT(BlockBall3);
REGISTER_COMPONENT(BlockBall4);
REGISTER_COMPONENT(BlockBall8);

namespace {

// The text has to match the class name exactly, so renaming a class means changing its string here
// too.
bool Immune(const char* kind) { return GlobalValue::ImmuneBallName == kind; }

int SplitBallMaxCount() {
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    // Without a config the limit is 0.
    return config ? config->globalSetting.SplitBallMaxCount : 0;
}

SceneObjectManager* Registry() { return SceneObjectManager::Instance(); }

}  // namespace

void BlockBall1::OnCollideOtherBall(Ball* other) {
    if (!other || other->type != BallType::White || Immune("BlockBall1")) return;
    GlobalValue::ShowHeartBrokenAnim = true;
    // Counted per contact, not per shot: touching the cue ball twice in one shot adds 2.
    GlobalValue::SetMovedSteps(GlobalValue::MovedSteps() + 1);
}

// Kept now because by the time the ball drops its own position is at the pocket.
void BlockBall2::OnPrepare() { startPos = position(); }

void BlockBall2::OnDropInHodeStart(Hole*) {
    if (!Immune("BlockBall2")) Registry()->DelayAddRandomNormalBallOnPrepare(startPos);
}

void BlockBall3::VisitFields(FieldVisitor& v) {
    Ball::VisitFields(v);
    v.Field("spliceSound", spliceSound);
}

void BlockBall3::OnPrepare() {
    // The flag is shared by all balls of this class, so the first one to prepare clears it for the
    // rest.
    IsAnyBallSplied = false;
    canSplice = GlobalValue::SplitBallCount < SplitBallMaxCount();
}

void BlockBall3::OnCollideOtherBall(Ball*) {
    // The count is tested again because other balls may have changed it since the prepare. If it
    // falls during the round, a ball refused at the prepare still has to wait for the next one.
    if (IsAnyBallSplied || !canSplice || GlobalValue::SplitBallCount >= SplitBallMaxCount() || Immune("BlockBall3")) {
        return;
    }
    IsAnyBallSplied = true;
    LeavePlayForCopies(*this);
    // Read after the ball has left play, so LeavePlayForCopies must leave its velocity and
    // position alone.
    const Vector3 course = velocity();
    for (int i = 0; i < 2; ++i) {
        // i = 0 gives -17.5 degrees and i = 1 gives +17.5. The course is only turned, so both
        // copies keep the full speed.
        const float turn = -kSplitHalfAngle + 2 * kSplitHalfAngle * static_cast<float>(i);
        Ball* copy = CopyBallAt(*this, position());
        copy->SetVelocity(Quaternion::AngleAxis(turn, Vector3::up) * course);
        // Comes after SetVelocity, since the next event depends on the new course.
        copy->update_next_transition_event();
        copy->Move();
        Registry()->InsertBall(copy, 0);
    }
    // One ball leaves and two come, so a split adds one.
    ++GlobalValue::SplitBallCount;
    AudioManager::Instance()->PlaySound(spliceSound);
}

void BlockBall3::OnDropInHodeStart(Hole*) { --GlobalValue::SplitBallCount; }

void BlockBall4::VisitFields(FieldVisitor& v) {
    Ball::VisitFields(v);
    v.Field("lifeStep", lifeStep);
    v.Field("blackHoleTemplate", blackHoleTemplate);
    v.Field("explorSound", explorSound);
}

void BlockBall4::OnPrepare() { ++rounds; }

void BlockBall4::OnAfterRoundAction(AfterRoundAction action) {
    // rounds goes up at each prepare, so with lifeStep 3 the change comes after the third round.
    if (action != AfterRoundAction::BlackHole || rounds < lifeStep) return;
    isUpdating = true;
    TurnIntoBlackHole();
    AudioManager::Instance()->PlaySound(explorSound);
    isUpdating = false;
}

void BlockBall4::TurnIntoBlackHole() {
    if (!blackHoleTemplate) {
        Debug::LogError("黑洞球上需要挂上黑洞预制体");
        // The ball stays in play, and as rounds is still high enough, the next BlackHole step
        // tries again.
        return;
    }
    SceneObjectManager* registry = Registry();
    GameObject* copy = GameObject::Instantiate(blackHoleTemplate.get());
    Hole* hole = copy->GetComponent<Hole>();
    if (!hole || !registry->AddHole(hole)) {
        // A copy without a Hole, or one the registry refuses, is hidden; the active flag tells the
        // last line of this method which case it was.
        copy->SetActive(false);
    } else {
        const Vector3 at = transform()->position();
        copy->transform()->SetParent(transform()->parent());
        copy->transform()->SetPosition(at);
        // The drop check below runs before the hole's first frame, which would take this from
        // the transform.
        hole->SetPosition(at);
    }
    // The ball leaves the registry before the drop check, so the hole opening on its spot does not
    // take it for a ball to swallow.
    registry->RemoveBall(this, false);
    gameObject()->SetActive(false);
    if (hole && hole->gameObject()->activeSelf()) registry->DetectDropInBlackHoleOpen(hole);
}

void BlockBall8::VisitFields(FieldVisitor& v) {
    Ball::VisitFields(v);
    v.Field("blockEff", blockEff);
    v.Field("startSound", startSound);
}

void BlockBall8::OnDropInHodeStart(Hole* hole) {
    if (Immune("BlockBall8")) return;
    Debug::Log("封闭洞");
    // Made before it is known whether the pocket will take it; hole->soild gives the answer
    // afterwards. Without blockEff the pocket is closed with no cover.
    GameObject* cover = blockEff ? GameObject::Instantiate(blockEff.get()) : nullptr;
    Registry()->CloseHoleBySoild(hole, cover);
    // A pocket closed already keeps its own cover; the spare one would lie in the middle of the
    // table.
    if (cover && (!hole || hole->soild.get() != cover)) Object::Destroy(cover);
    AudioManager::Instance()->PlaySound(startSound);
}

}  // namespace Billiard

REGISTER_COMPONENT(BlockTestRandomPosition);

void BlockTestRandomPosition::VisitFields(FieldVisitor& v) {
    Ball::VisitFields(v);
    v.Field("count", count);
    v.Field("canSplice", canSplice);
}

void BlockTestRandomPosition::OnPrepare() { canSplice = true; }

void BlockTestRandomPosition::OnCollideOtherBall(Billiard::Ball*) {
    using namespace Billiard;
    if (!canSplice || GlobalValue::ImmuneBallName == "BlockBall3") return;
    LeavePlayForCopies(*this);
    SceneObjectManager* registry = SceneObjectManager::Instance();
    for (int i = 0; i < count; ++i) {
        // Searched anew after each insertion, so a spot can take the earlier copies into account.
        // count is the number of tries: a failed search skips one copy and goes on.
        const std::optional<Vector3> spot = registry->GetRandomValidBallPos();
        if (!spot) continue;
        Ball* copy = CopyBallAt(*this, *spot);
        copy->update_next_transition_event();
        copy->Stop();
        registry->InsertBall(copy, 0);
    }
}
