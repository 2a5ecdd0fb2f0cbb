/*
 * Handles the cue ball from the strike to its return after a drop. OnCueImpact turns the cue's hit
 * into linear and angular velocity, and the first contact may be steered onto the ball in aimBall.
 * A drop only plays its sound, reports and hides the ball; the next OnPrepare sees inHole and
 * calls Reset, which finds a spot and undoes what the drop did. startPos links the rounds: it is
 * the place Reset tries first.
 */
#include "balls/WhiteBall.h"

#include "balls/BallKickArea.h"
#include "engine/core/GameObject.h"
#include "engine/query/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "flow/props/GamePropManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "engine/log/Debug.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "physics/solver/PoolPhysics.h"

namespace Billiard {

REGISTER_COMPONENT(WhiteBall);

namespace {

const GlobalConfig::SoundSetting* Sounds() {
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    return config ? &config->soundSetting : nullptr;
}

void PlayCueBallPocketSound() {
    // Without a config the drop is silent.
    if (const GlobalConfig::SoundSetting* s = Sounds()) AudioManager::Instance()->PlaySound(s->whiteBallInhole);
}

// Analytics data of the special spin areas; the centre (and no area) sends nothing.
const char* ShotData(BallKickArea area) {
    // The numbers sent are not the enum's values: Bottom is 4 in the enum but sends shot_3.
    // Reports rely on these strings, so keep them when the enum changes.
    switch (area) {
        case BallKickArea::Up: return "action,shot_1";
        case BallKickArea::Down: return "action,shot_2";
        case BallKickArea::Bottom: return "action,shot_3";
        case BallKickArea::Right: return "action,shot_4";
        case BallKickArea::Left: return "action,shot_5";
        default: return nullptr;
    }
}

}  // namespace

void WhiteBall::VisitFields(FieldVisitor& v) {
    Ball::VisitFields(v);
    v.Field("aimBall", aimBall);
}

void WhiteBall::OnCueImpact(float F, Vector3 kickDir, Vector3 PI) {
    Debug::Log("OnCueImpact ----------------------------------------------: ");
    EngineExten::LogWarning(F, "击球速度");
    EngineExten::LogWarning(kickDir, "击球方向");
    EngineExten::LogWarning(PI, "击球点");

    // The heading is the signed angle from +z about the up axis: a shot along +z gives 0, one
    // along +x a quarter turn.
    const float phi = Vector3::SignedAngle(Vector3(0, 0, 1), kickDir, Vector3::up);
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    const float cueMass = config ? config->globalSetting.m_cue : 0;
    const float spinCoef = config ? config->globalSetting.u_sp_coef : 0;
    Vector3 v, w;
    // v and w are filled in by the solver. Only x and y of PI are used, as the offset of the hit
    // on the ball.
    PoolPhysics::cue_strike(mass, cueMass, radius, F, phi, 0, PI.x, PI.y, spinCoef, v, w);
    moving = true;
    SetVelocity(v);
    SetAngularVelocity(w);
    // A struck ball starts by sliding, as its spin does not yet match its speed.
    m_state = BallState::Sliding;

    EngineExten::LogWarning(v, "白球速度");
    EngineExten::LogWarning(w, "白球角速度");
    AudioManager::Instance()->PlayHitBallSound(v.magnitude());
    if (const char* data = ShotData(GlobalValue::BallKickArea))
        HalverySDK::Instance()->TrackEvent("shot_special_cue_ball", data);
}

void WhiteBall::OnCollideOtherBall(Ball* other) {
    // Only the cue ball's first contact of a shot is steered, and only onto the predicted ball.
    if (aimBall && other == aimBall.get())
        other->SetVelocity(other->firstByWhiteBallCollideDir * other->velocity().magnitude());
    // Cleared even when another ball was hit first, so a later contact with the predicted ball in
    // the same shot keeps its physical result.
    aimBall = nullptr;
    AfterCollider();
}

void WhiteBall::AfterCollider() {}

void WhiteBall::OnSelected() {}

void WhiteBall::OnPrepare() {
    // Reset must run before startPos is overwritten, as it searches from the last round's
    // position. The next line then records the spot it found.
    if (inHole) Reset();
    startPos = transform()->position();
}

void WhiteBall::OnDropInHodeStart(Hole*) {
    PlayCueBallPocketSound();
    HalverySDK::Instance()->TrackEvent("whiteBallEnter", "action,level_" + GlobalValue::CurLevelID());
}

void WhiteBall::OnDropInBlackHole(Hole*) { PlayCueBallPocketSound(); }

// The object is hidden, not destroyed, so Reset can bring it back.
void WhiteBall::OnDropInHodeAnimEnd() { gameObject()->SetActive(false); }

void WhiteBall::Reset() {
    bounceTime = 0;
    inHole = false;
    showBounce = false;
    SetVelocity(Vector3::zero);
    SetAngularVelocity(Vector3::zero);
    m_state = BallState::Stationary;

    // A short walk from the round's start to a safe spot (written back into startPos), else any
    // free spot on the table, else the middle of the world.
    SceneObjectManager* registry = SceneObjectManager::Instance();
    // startPos is read only after the call has succeeded, because the call moves it to the spot it
    // found.
    const Vector3 spot = registry->GetValidBallPosBeside(startPos, 0)
                             ? startPos
                             : registry->GetRandomValidBallPos().value_or(Vector3::zero);

    SetPosition(spot);
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = true;
    // The drop that pocketed it may still be running: its fall must not move the ball again.
    StopAllCoroutines();
    // Completing a tween jumps it to its end values, so position, scale and rotation are written
    // after this line; set earlier, they would be overwritten by the end of the fall.
    TweenManager::Complete(transform());
    transform()->SetPosition(spot);
    transform()->SetLocalScale(Vector3::one);
    transform()->SetRotation(Quaternion::identity);
    DrawOnTable();
    if (ballShadow) ballShadow->gameObject()->SetActive(true);
    // Undoes the SetActive(false) from the end of the drop animation.
    gameObject()->SetActive(true);
    GamePropManager::Instance()->UsePutWhiteBallProp();
}

void WhiteBall::DragToScreenPos(Vector2 tweenPos, Vector2 jumpPos) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    SceneObjectManager* registry = SceneObjectManager::Instance();
    // Turns a screen point into a table position: the height is dropped, and the registry finds a
    // valid place between the ball and that point.
    auto spotTowards = [&](Vector2 screen) {
        const Vector3 world = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
        return registry->GetValidPositionBetweenTarget(this, Vector3(world.x, 0, world.z));
    };
    Vector3 spot = spotTowards(tweenPos);
    // tweenPos is tried first and jumpPos only when another ball is in the way. If both are
    // blocked, the ball stays where it is.
    if (registry->HaveCollideOtherBall(this, spot)) {
        spot = spotTowards(jumpPos);
        if (registry->HaveCollideOtherBall(this, spot)) return;
    }
    SetPosition(spot);
}

}  // namespace Billiard
