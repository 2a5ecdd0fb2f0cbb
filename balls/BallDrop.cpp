// The ways a ball leaves play: pocket rattle and fall, black-hole spiral, flight off the screen and
// the prop removals. All of it is animation outside the solver.
#include <cmath>
#include <functional>

#include "balls/Ball.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/query/Physics.h"
#include "engine/query/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "flow/props/GameCleanBallHand.h"
#include "flow/props/GamePropManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Hole.h"
#include "physics/solver/MathUtil.h"

namespace Billiard {

namespace {

// True while the level on the table now is still there (not restarted, not left).
std::function<bool()> WhileThisLevelLasts() {
    const int level = SceneObjectManager::Instance()->levelClears();
    return [level] { return SceneObjectManager::Instance()->levelClears() == level; };
}

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }

Rigidbody* BodyOf(Ball& ball) {
    Rigidbody* body = ball.GetComponent<Rigidbody>();
    if (!body) {
        body = ball.gameObject()->AddComponent<Rigidbody>();
        body->mass = ball.mass;
    }
    return body;
}

}  // namespace

void Ball::DropInHole(Hole* hole) {
    Debug::Log(name() + " DropInHole");
    RemoveUIView();
    AudioManager::Instance()->PlayInPocketSound(velocity().magnitude());
    // The last target ball: the count of potted targets is raised only after this returns.
    if (type == BallType::Normal &&
        SceneObjectManager::Instance()->targetBallCount == static_cast<int>(GlobalValue::BallEnterList.size()) + 1) {
        if (const GlobalConfig* config = ConfigManager::Instance()->globalConfig())
            AudioManager::Instance()->PlaySound(config->soundSetting.LastBallEnter);
    }

    outerhole = hole;
    inHole = true;
    showPockedFx = false;
    showBounce = true;
    m_state = BallState::Pocketed;
    CheckShowPocketFx();
    OnDropInHodeStart(hole);
    isUpdating = false;
    moving = false;
}

void Ball::CheckShowPocketFx() {
    if (showPockedFx || !outerhole) return;
    const Vector3 hole = outerhole->transform()->position();
    // A slow ball shows the effect only once it is over the pocket's centre.
    if (velocity().magnitude() < 1 && Distance(transform()->position(), hole) >= radius) return;
    if (type != BallType::White) {
        // The pocket effect of the equipped cue, and the drop counts for the combo.
        if (GameObject* effect = SceneObjectManager::Instance()->pocketEffect.get()) {
            GameObject* copy = GameObject::Instantiate(effect, hole, Quaternion::identity);
            Object::Destroy(copy, 3.0f);
        }
        showPockedFx = true;
        GameManager::Instance()->AddCommboCount();
    }
    HideShadow();
}

void Ball::HideShadow() {
    if (ballShadow) ballShadow->gameObject()->SetActive(false);
}

// The ball runs back and forth along one chord of the pocket's inner circle (the whole velocity
// is reversed at each contact, not mirrored), keeping 0.75 of its speed per bounce, until it is
// slow or has bounced the most times; then it falls.
void Ball::UpdateBounce() {
    Vector3 v = velocity();
    if (bounceTime == 0 && v.magnitude() < innerHoleCollideEndSpeed) {
        EndBounceAndFall(false);
        return;
    }
    if (bounceTime > 0 && (bounceTime >= innerHoleCollideMaxTime || v.magnitude() < innerHoleCollideEndSpeed)) {
        EndBounceAndFall(true);
        return;
    }
    if (!outerhole) {
        EndBounceAndFall(false);
        return;
    }
    const Vector3 C = outerhole->transform()->position();
    const float holeRadius = outerhole->radius;
    auto contact = [&](Vector3 from, Vector3 dir) {
        std::optional<Vector3> q = MathUtil::GetCircleToCircleInnerCollidePoint(C, from, dir, holeRadius, radius);
        // A crossing behind the ball means rounding has left it just outside the circle, moving
        // out: it meets the wall where it is (else it would roll away from the pocket for ever).
        if (q && (q->x - from.x) * dir.x + (q->z - from.z) * dir.z < 0) q = from;
        return q;
    };

    const float dt = Time::deltaTime();
    Vector3 P = transform()->position();
    std::optional<Vector3> Q = contact(P, v);
    if (!Q) {
        EndBounceAndFall(false);
        return;
    }
    float t = (*Q - P).magnitude() / v.magnitude();
    if (dt < t) {
        transform()->SetPosition(P + v * dt);
        return;
    }
    v = v * -innerHoleCollideSpeedDamp;
    ++bounceTime;
    float left = dt - t;
    P = *Q;
    Vector3 stopAt = P;
    while (true) {
        if (left <= 0) {
            stopAt = P;
            break;
        }
        Q = contact(P, v);
        if (!Q) {
            SetVelocity(v);
            EndBounceAndFall(false);
            return;
        }
        t = (*Q - P).magnitude() / v.magnitude();
        if (left < t) {
            stopAt = P + v * left;
            break;
        }
        v = v * -innerHoleCollideSpeedDamp;
        ++bounceTime;
        stopAt = *Q;
        if (v.magnitude() < innerHoleCollideEndSpeed || bounceTime >= innerHoleCollideMaxTime) break;
        left -= t;
        P = *Q;
    }
    SetVelocity(v);
    transform()->SetPosition(stopAt);
}

void Ball::EndBounceAndFall(bool rigidBodyDrop) {
    showBounce = false;
    if (rigidBodyDrop) RigidbodyDropAsync();
    else StartCoroutine(_DropInHoleAnim(2.0f));
}

void Ball::BounceToHoleCenter() { EndBounceAndFall(true); }

void Ball::DrawUnderTable() {
    if (!tableSortingOrders_.empty() || !ballModel) return;
    constexpr int kUnderTheCloth = -1;
    for (Renderer* r : ballModel->GetComponentsInChildren<Renderer>(true)) {
        tableSortingOrders_.emplace_back(r, r->sortingOrder);
        r->sortingOrder = kUnderTheCloth;
    }
}

void Ball::DrawOnTable() {
    for (auto& [renderer, order] : tableSortingOrders_)
        if (renderer) renderer->sortingOrder = order;
    tableSortingOrders_.clear();
}

Task<void> Ball::RigidbodyDropAsync() {
    Ref<Ball> self = this;
    DrawUnderTable();
    const Vector3 p = transform()->position();
    transform()->SetPosition(Vector3(p.x, -0.2f, p.z));
    Physics::SetGravity(Vector3(0, -8, 0));
    Rigidbody* body = BodyOf(*this);
    body->isKinematic = false;
    body->velocity = velocity() * 0.1f;
    gameObject()->SetTag("Ball");
    co_await Delay(1200);
    if (self) self->OnDropInHodeAnimEnd();
}

Coroutine Ball::_DropInHoleAnim(float delay) {
    RemoveUIView();
    DrawUnderTable();
    Vector3 v = velocity();
    if (outerhole) {
        // Keeps a ball that skims the pocket's edge from falling away from it.
        const Vector3 d = Flat(outerhole->transform()->position() - position()).normalized();
        if (std::fabs(Vector3::SignedAngle(d, v, Vector3::up)) > 35) {
            v = d * v.magnitude();
            SetVelocity(v);
        }
    }
    Physics::SetGravity(Vector3(0, -10, 0));
    transform()->SetPosition(position());
    Rigidbody* body = BodyOf(*this);
    body->isKinematic = false;
    body->velocity = v.normalized() * Mathf::Clamp(v.magnitude(), 0.1f, 1.0f);
    Stop();
    m_state = BallState::Pocketed;
    gameObject()->SetTag("Ball");
    HideShadow();
    co_await WaitForSeconds{delay};
    OnDropInHodeAnimEnd();
}

Task<void> Ball::DropInBlackHoleAsync(Hole* hole) {
    Debug::Log(name() + "DropInBlackHole");
    inHole = true;
    RemoveUIView();
    Stop();

    Ref<Ball> self = this;
    Ref<Hole> target = hole;
    const Vector3 start = transform()->position();
    const Vector3 centre = hole->transform()->position();
    const Vector3 offset = Flat(start - centre);
    float r = offset.magnitude();
    // The angle of the offset from +X, so the spiral starts exactly where the ball is.
    float theta = std::atan2(offset.z, offset.x);
    float y = start.y;
    float s = Mathf::Clamp(velocity().magnitude(), 0.5f, 1.1f);
    constexpr float a = 10, step = 0.033f;
    float time = 0;
    while (r > 0 || time < 1) {
        time += step;
        r = std::max(0.0f, r - step * s);
        s = std::max(0.1f, s - a * step);
        theta -= 4 * Mathf::PI * step;
        if (time > 0.5f) y = Mathf::Lerp(0.0f, -0.07f, (time - 0.5f) * 2);
        if (!target || !self) break;
        const Vector3 c = target->transform()->position();
        const Vector3 p(c.x + r * std::cos(theta), y, c.z + r * std::sin(theta));
        self->SetPosition(p);
        self->transform()->SetPosition(p);
        self->transform()->Rotate(Vector3::up, 40, Space::World);
        co_await Delay(33);
    }
    if (target && self) self->OnDropInBlackHole(target.get());
    if (self) self->gameObject()->SetActive(false);
}

Task<void> Ball::MoveOutScreen(bool destroy) {
    isCustomMoving = true;
    RemoveUIView();
    Ref<Ball> self = this;
    const Vector3 p0 = position();
    const Vector3 p2(1.8f * (p0.x < 0 ? -1.0f : 1.0f), 1, 1.2f * (p0.z < 0 ? -1.0f : 1.0f));
    const Vector3 n = Vector3::Cross(Vector3::up, p2 - p0).normalized();
    const Vector3 p1 = (p0 + p2) * 0.5f + n * Random::Range(-0.4f, 0.4f);
    std::vector<Vector3> path{p0, p1, p2};
    TweenPtr flight =
        TweenPathMove(transform(), std::move(path), 1.0f, PathType::CatmullRom, PathMode::TopDown2D, 10);
    flight->SetEase(Ease::OutSine);
    co_await flight;
    if (destroy && self) Object::Destroy(self->gameObject());
}

Task<void> Ball::CleanByHand() {
    SceneObjectManager::Instance()->RemoveBall(this, true);
    inHole = true;
    Stop();
    Ref<Ball> self = this;
    // The sequence ends the prop of this level: after a restart or leaving it, it stops.
    auto levelGoesOn = WhileThisLevelLasts();
    // The game screen's hand, hidden until now, comes from the prop button and takes the ball.
    Ref<GameCleanBallHand> hand = GameObject::FindObjectOfType<GameCleanBallHand>(true);
    if (hand) {
        hand->ShowCleanBallHeadFromPropButton();
        co_await hand->MoveToBall(this);
    }
    if (self && levelGoesOn()) co_await self->MoveOutScreen(true);
    if (hand) hand->Hide();
    if (!levelGoesOn()) {
        // Out of the registry already, so clearing the level did not take it.
        if (self) Object::Destroy(self->gameObject());
        co_return;
    }
    // The flight destroys the ball at the end of this frame; until then it can still be booked.
    if (self) {
        GameManager::Instance()->CheckEnterBall(self.get(), false);
        self->GetReward();
    }
    co_await Delay(500);
    if (levelGoesOn()) GamePropManager::Instance()->AfterUseClearBallPropAnimEnd();
}

Task<void> Ball::DropIntoBlackHoleOnClean() {
    SceneObjectManager::Instance()->RemoveBall(this, true);
    inHole = true;
    Stop();
    Ref<Ball> self = this;
    auto levelGoesOn = WhileThisLevelLasts();
    Ref<GameObject> effect = AssetManager::Instance()->StartLoadEntity("ClearBallHole");
    if (effect) {
        effect->transform()->SetParent(transform()->parent());
        effect->transform()->SetPosition(position());
    }
    StartCoroutine(_DropInHoleAnim(1.5f));
    co_await Delay(1500);
    if (self && levelGoesOn()) {
        GameManager::Instance()->CheckEnterBall(self.get(), false);
        self->GetReward();
    }
    co_await Delay(500);
    if (effect) Object::Destroy(effect.get());
    if (levelGoesOn()) GamePropManager::Instance()->AfterUseClearBallPropAnimEnd();
}

void Ball::OnCleanByProp() { GameManager::Instance()->CheckEnterBall(this, false); }

}  // namespace Billiard
