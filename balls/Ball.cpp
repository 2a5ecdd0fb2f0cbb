/*
 * Runs a ball's ordinary life on the table: set-up, the per-frame picture, selection and its link
 * to the solver. The solver advances m_rvw, and OnUpdate then copies the position to the
 * transform, which the shadow is computed from, and spins the model by the angular velocity. Once
 * a pocket has the ball, that copying stops and the drop animation moves the transform alone. The
 * prediction and event methods hand the work to PhysicsBall with the current tuning constants.
 */
#include "balls/Ball.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/query/Collider.h"
#include "engine/query/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "flow/game/GameManager.h"
#include "flow/props/GamePropManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/events/EventCatalogue.h"
#include "framework/extensions/EngineExten.h"
#include "framework/state/GlobalValue.h"
#include "physics/geometry/ScreenMath.h"
#include "physics/pockets/Hole.h"
#include "physics/tuning/PhysicsTuning.h"

namespace Billiard {

REGISTER_COMPONENT(Ball);

void Ball::VisitFields(FieldVisitor& v) {
    SceneObject::VisitFields(v);
    v.Field("number", number);
    v.Field("radius", radius);
    v.Field("mass", mass);
    v.Field("eff", eff);
    v.Field("type", type);
    v.Field("blockType", blockType);
    v.Field("cleanPriority", cleanPriority);
    v.Field("ballModel", ballModel);
    v.Field("ballShadow", ballShadow);
    v.Field("waitRemove", waitRemove);
    v.Field("m_state", m_state);
    v.Field("m_rvw", m_rvw);
    v.Field("uiView", uiView);
    v.Field("inHole", inHole);
    v.Field("insideTable", insideTable);
    v.Field("firstByWhiteBallCollideDir", firstByWhiteBallCollideDir);
    v.Field("isUpdating", isUpdating);
    v.Field("isCustomMoving", isCustomMoving);
    // next_transition_event is left out on purpose: its agents index the event search's list, so
    // a clone must start with a fresh one (NONE at +infinity) of its own.
}

// Writes the solver's contact point as well, since position() reads m_rvw[0] and the next OnUpdate
// would otherwise move the transform back to the old spot.
void Ball::SetPosition(Vector3 p) {
    SceneObject::SetPosition(p);
    m_rvw[0] = p;
}

void Ball::OnStart() {
    if (const GlobalConfig* config = ConfigManager::Instance()->globalConfig()) {
        mass = config->globalSetting.m_ball;
        radius = config->globalSetting.r_ball;
    }
    next_transition_event = BallEvent();

    GameObject* go = gameObject();
    go->SetTag("Ball");
    go->SetLayer(LayerMask::NameToLayer("Ball"));
    SphereCollider* collider = GetComponent<SphereCollider>();
    if (!collider) collider = go->AddComponent<SphereCollider>();
    collider->radius = radius;
    // The ball's position is its contact point with the table, so the sphere is raised by one
    // radius to rest on y = 0.
    collider->center = Vector3(0, radius, 0);
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = true;

    const Vector3 p = position();
    // Drops any height the ball was placed with. The transform must be set before UpdateShadow
    // below, which reads it rather than m_rvw.
    SetPosition(Vector3(p.x, 0, p.z));
    transform()->SetPosition(position());
    outerhole = nullptr;

    RandomAngle();
    UpdateShadow();
}

void Ball::RandomAngle() {
    if (!ballModel) return;
    // One draw per statement, so every compiler turns the model the same way.
    const float z = static_cast<float>(Random::Range(-45, 45));
    const float y = static_cast<float>(Random::Range(-45, 45));
    const float x = static_cast<float>(Random::Range(-45, 45));
    ballModel->SetLocalEulerAngles(Vector3(x, y, z));
}

// Tests the flat distance only; height is ignored and a point exactly on the rim is outside. With
// radius 0.03, an offset of 0.02 in both x and z gives 0.0008 against 0.0009, so it is inside.
bool Ball::ContainPoint(Vector3 point) {
    const Vector3 p = transform()->position();
    const float dx = p.x - point.x, dz = p.z - point.z;
    return dx * dx + dz * dz < radius * radius;
}

// Selection counts only while aiming. WaitClearBall decides its meaning: 1 spends the clear-ball
// prop on this ball, 2 swallows the selection, anything else announces it on the event bus.
void Ball::OnSelected() {
    if (!GameManager::Instance()->IsState(GameState::AimBall)) return;
    Debug::Log(Info() + " selected");
    switch (GlobalValue::WaitClearBall) {
        case 1:
            GamePropManager::Instance()->OnClearBallByProp();
            // Not awaited: the removal carries on over later frames and reports its end to
            // GamePropManager itself.
            CleanByHand();
            break;
        case 2:
            break;
        default:
            EventBus::Send(GameEventEnum::SelectBall, this);
            break;
    }
}

std::string Ball::Info() { return "ball " + std::to_string(number); }

std::string Ball::ToString() const {
    return name() + ":" + EngineExten::ToLog(m_rvw[0]) + ":" + EngineExten::ToLog(m_rvw[1]) + ":" +
           EngineExten::ToLog(m_rvw[2]);
}

void Ball::Update() {
    if (!isCustomMoving) OnUpdate();
}

void Ball::OnUpdate() {
    // Must be tested before inHole, because DropInHole raises both flags and the rattle would
    // otherwise never run.
    if (showBounce) {
        UpdateBounce();
        return;
    }
    if (inHole) {
        // Asked again each frame, as a slow ball shows the effect only once it is over the
        // pocket's centre.
        CheckShowPocketFx();
        return;
    }
    transform()->SetPosition(m_rvw[0]);
    UpdateShadow();
    UpdateRotation();
}

void Ball::UpdateRotation() {
    if (!ballModel) return;
    // Angular velocity times frame time is an angle in radians, turned into degrees here: 10 rad/s
    // over 0.02 s is 0.2 rad, about 11.5 degrees. The axes are the world's, since the model's own
    // turn with it.
    ballModel->Rotate(m_rvw[2] * (Time::deltaTime() * Mathf::Rad2Deg), Space::World);
}

void Ball::UpdateShadow() {
    const float S = GlobalValue::BallShadowSize;
    const Vector3 P = transform()->position();
    const float m = P.magnitude();
    // S / (6 / m) rather than S * m / 6: at the origin the quotient gives 0, not NaN.
    const float k = S / (GlobalValue::LightHeight / m);
    // Pushes the shadow away from the origin, further the further out the ball is. With S = 0.06,
    // LightHeight = 6 and m = 1, k is 0.01 and the offset 0.004 long.
    const Vector3 offset = P.normalized() * (k * 0.4f);
    shadowPosition = P + offset;
    shadowPosition.y = 0.001f;
    const float spread = offset.magnitude();
    shadowScale = Vector3(S + k, Mathf::Lerp(S, 0.113f, spread * 20), S + std::fabs(offset.z));
    const float beta = shadowPosition.x == 0 ? 0.0f : std::atan(shadowPosition.z / shadowPosition.x) * Mathf::Rad2Deg;
    shadowEulerAngles = Vector3(90, 0, beta);
    if (!ballShadow) return;
    ballShadow->SetPosition(shadowPosition);
    ballShadow->SetLocalScale(shadowScale);
    ballShadow->SetLocalEulerAngles(shadowEulerAngles);
}

void Ball::OnPrepare() {}
void Ball::OnAfterRoundAction(AfterRoundAction) {}
void Ball::GetReward() {}
void Ball::OnDropInBlackHole(Hole*) {}
void Ball::OnDropInHodeStart(Hole*) {}

// Both drop animations end here. The cue ball's object stays active, while other balls are
// switched off.
void Ball::OnDropInHodeAnimEnd() {
    if (type != BallType::White) gameObject()->SetActive(false);
}

Vector3 Ball::GetPositionAfterTime(float t) {
    return PhysicsBall::GetPositionAfterTime(t, CurrentPhysicsConstants());
}

float Ball::getMoveTimeByDistance(float d, float maxTime) const {
    return PhysicsBall::getMoveTimeByDistance(d, maxTime, CurrentPhysicsConstants());
}

void Ball::UpdatePosition(float t, const PhysicsConstants& k) {
    // A ball at rest skips the marker update too, as its position has not changed.
    if (!IsMoving()) return;
    PhysicsBall::UpdatePosition(t, k);
    UpdateUIView();
}

void Ball::update_next_transition_event() {
    const int state = static_cast<int>(m_state);
    // Relies on Stationary being the first and Pocketed the last value of BallState. On a state
    // outside that range the old event is kept.
    if (state < static_cast<int>(BallState::Stationary) || state > static_cast<int>(BallState::Pocketed)) {
        Debug::LogError(name() + " update_next_transition_event error");
        return;
    }
    PhysicsBall::update_next_transition_event(CurrentPhysicsConstants());
}
void Ball::Move() { moving = true; }
void Ball::Stop() { moving = false; }
void Ball::OnCollideOtherBall(Ball*) {}
void Ball::AfterCollider() {}
void Ball::OnPutInPipe() {}

// Undoes what a drop did to the object: the fall made the body dynamic, and gravity would go on
// pulling it. m_state, velocity and inHole are not touched here.
void Ball::ResetPosition(Vector3 pos) {
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = true;
    gameObject()->SetActive(true);
    SetPosition(pos);
}

void Ball::AddUIView(RectTransform* rect) {
    uiView = rect;
    UpdateUIView();
}

void Ball::UpdateUIView() {
    if (!uiView) return;
    const Vector2 c = ScreenMath::WorldToCanvasPosition(position());
    uiView->SetLocalPosition(Vector3(c.x, c.y, 0));
}

// Destroys the marker's whole object. Clearing the reference makes a second call do nothing, which
// matters because DropInHole and the fall animation both call this.
void Ball::RemoveUIView() {
    if (uiView) Object::Destroy(uiView->gameObject());
    uiView = nullptr;
}

// The marker is an object of its own on the canvas, so it has to be removed along with the ball.
void Ball::OnDestroy() { RemoveUIView(); }

}  // namespace Billiard
