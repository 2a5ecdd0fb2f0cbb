/*
 * Turns aiming input into a cue heading and, on the shoot event, into a strike on the cue ball.
 * The heading lives only in the transform's rotation, and UpdatePosition derives the place from
 * it, the cue ball and the chosen force, so a turn is followed by UpdatePosition and then by a
 * redraw of the aiming line. What that line hits is kept in lineCollisionInfo and curSelectedBall,
 * which later input uses to choose finer steps. A strike runs as a coroutine that clears `ready`
 * first and restores it last, and OnPrepare does nothing in between.
 */
#include "balls/cue/PoolCue.h"

#include <algorithm>
#include <cmath>

#include "balls/WhiteBall.h"
#include "balls/cue/PoolCueKickInfo.h"
#include "engine/core/ComponentType.h"
#include "engine/core/LayerMask.h"
#include "engine/events/EventBus.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "flow/game/GameManager.h"
#include "flow/guide/GuideSteps.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/gamescene/GameScene.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/ConfigTables.h"
#include "framework/extensions/EngineExten.h"
#include "framework/state/GlobalValue.h"
#include "physics/table/Table.h"

namespace Billiard {

REGISTER_COMPONENT(PoolCue);

namespace {

// Null while no global config is there, so each caller supplies its own fallback: 0 for offsets
// and forces, 1 for damping factors.
const GlobalConfig::GlobalSetting* Settings() {
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    return config ? &config->globalSetting : nullptr;
}

SceneObjectManager* Registry() { return SceneObjectManager::Instance(); }

bool InAimState() { return GameManager::Instance()->IsState(GameState::AimBall); }

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

constexpr float kGuideStopYaw = 88.7f;

}  // namespace

// Only the four tunables are visited; the rest is run-time state that Initialize, OnPrepare and
// the handlers fill in.
void PoolCue::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("pullBackDistance", pullBackDistance);
    v.Field("stayOutBallDistance", stayOutBallDistance);
    v.Field("height", height);
    v.Field("extendLineEff", extendLineEff);
}

// The old line record is dropped first because it describes a line drawn before this set-up.
// Without a cue ball the cue stays where it is, since there is nothing to stand behind.
void PoolCue::Initialize(PoolCueLevelConfigsData* row) {
    lineCollisionInfo.reset();
    data = row;
    EngineExten::SetLayer(gameObject(), LayerMask::NameToLayer("PoolCue"), true);
    whiteBall = dynamic_cast<WhiteBall*>(Registry()->whiteBall.get());
    if (whiteBall) UpdatePosition();
    OnExtendLineStepsChange();
}

void PoolCue::UpdatePosition() {
    if (!whiteBall) return;
    const Vector3 p = whiteBall->position();
    const Vector3 f = transform()->forward();
    // With the defaults 0.2 and 1.0, a force percent of 0.5 puts the origin 0.7 behind the ball's
    // centre. The y coordinate is always `height`, whatever the ball's own height.
    const float d = stayOutBallDistance + pullBackDistance * GlobalValue::PoolCueForcePercent;
    transform()->SetPosition(Vector3(p.x - f.x * d, height, p.z - f.z * d));
}

// A line that meets no ball also clears curSelectedBall, so a tapped ball stays selected only
// until the next turn by drag or scroll.
void PoolCue::ShowLineAlongForward() {
    lineCollisionInfo = Registry()->ShowLine(whiteBall.get(), transform()->forward());
    curSelectedBall = lineCollisionInfo ? lineCollisionInfo->collideBall.get() : nullptr;
}

void PoolCue::OnPrepare(bool enableOffAngle) {
    if (!ready) return;
    nextRecommendHole = nullptr;
    gameObject()->SetActive(true);
    ResetFade();
    whiteBall = dynamic_cast<WhiteBall*>(Registry()->whiteBall.get());

    if (GlobalValue::KickCount == 0) {
        // The first shot of a level: the cue only comes to the cue ball and keeps its heading.
        if (whiteBall) SetPositionNearBall(whiteBall.get());
        // The cue does not turn here, but the best pot is still recorded, so IsAimedBall has a
        // shot to suggest in these levels.
        if (GlobalValue::CurLevelNumberID <= 10) {
            GlobalValue::AutoAimBallInfo = std::make_shared<BallPriorityInfo>(FindComfortableBall());
        }
        return;
    }

    const BallPriorityInfo choice = FindComfortableBall();
    if (!choice.ball) {
        // With the record cleared, the fallback in IsAimedBall gives an angle of 0, meaning no
        // suggestion.
        GlobalValue::AutoAimBallInfo = nullptr;
        return;
    }
    nextRecommendHole = choice.hole;
    if (GlobalValue::CurLevelNumberID > 0 && enableOffAngle) {
        // An aim error whose largest size grows with the level.
        const GlobalConfig::GlobalSetting* s = Settings();
        const float m = s ? s->PoolCueMinAngleOff : 0.0f;
        const float add = s ? s->PoolCueAngleLevelAdd : 0.0f;
        const float most = s ? s->PoolCueMaxAngleOff : 0.0f;
        // With a minimum of 1, a step of 0.5 and a cap of 4, level 5 draws from 1 to 3, and level
        // 9 would reach 5 but is cut to 4. The size is drawn first and the side is then chosen by
        // an even chance.
        float offAngle = Random::Range(m, std::min(m + add * static_cast<float>(GlobalValue::CurLevelNumberID - 1), most));
        if (Random::Range(0.0f, 1.0f) < 0.5f) offAngle = -offAngle;
        Debug::Log("OffAngle:" + std::to_string(offAngle));
        // The exact aim comes first because the error is a turn relative to it. This call also
        // draws the exact line, which is why the line is drawn again below along the turned
        // heading.
        SetDirectionFaceBallWithColliderDir(choice.ball.get(), choice.kickDir);
        const Vector3 turned = Quaternion::AngleAxis(offAngle, Vector3::up) * transform()->forward();
        transform()->SetRotation(Quaternion::LookRotation(turned, Vector3::up));
        UpdatePosition();
        if (Table* table = Registry()->table.get()) table->ShowLineOnly(whiteBall.get(), turned);
    } else {
        SetDirectionFaceBallWithColliderDir(choice.ball.get(), choice.kickDir);
    }
    // The record keeps the exact kickDir, not the turned heading, so a suggestion computed from it
    // leads back to the true shot.
    GlobalValue::AutoAimBallInfo = std::make_shared<BallPriorityInfo>(choice);
    EventBus::Send(GameEventEnum::BallKickAngleChange);
}

void PoolCue::SetPositionNearBall(Ball* ball) {
    UpdatePosition();
    lineCollisionInfo = Registry()->ShowLine(ball, transform()->forward());
    curSelectedBall = lineCollisionInfo ? lineCollisionInfo->collideBall.get() : nullptr;
}

// Height is ignored, so a point straight above or below the cue ball gives no heading and changes
// nothing. curSelectedBall is left alone here, which lets the ball chosen in OnBallSelect survive
// even if the line hits another one first.
void PoolCue::SetDirectionFacePoint(Vector3 point) {
    if (!whiteBall) return;
    const Vector3 p = whiteBall->position();
    const Vector3 d(point.x - p.x, 0.0f, point.z - p.z);
    if (d.sqrMagnitude() <= 0.0f) return;
    transform()->SetRotation(Quaternion::LookRotation(d, Vector3::up));
    UpdatePosition();
    lineCollisionInfo = Registry()->ShowLine(whiteBall.get(), d);
}

void PoolCue::SetDirectionFaceBall(Ball* ball) {
    if (ball) SetDirectionFacePoint(ball->position());
}

// `direction` is where the object ball should go, not where the cue should point. It becomes the
// heading unchanged only when curve kicks are enabled and the larger of the set force and the
// configured minimum exceeds 0.02; otherwise the heading is worked out from the contact position.
// The line is only drawn: lineCollisionInfo and curSelectedBall keep their values.
void PoolCue::SetDirectionFaceBallWithColliderDir(Ball* ball, Vector3 direction) {
    if (!ball || !whiteBall) return;
    Vector3 cueDir;
    const GlobalConfig::GlobalSetting* s = Settings();
    const float minForce = s ? s->MinPoolCueForceByWhiteLine : 0.0f;
    if (GlobalValue::EnableCurveKick && std::max(minForce, GlobalValue::PoolCueForce) > 0.02f) {
        cueDir = direction;
    } else {
        // Where the cue ball's centre must be at contact to send the ball along `direction`.
        const Vector3 ghost = ball->position() - direction.normalized() * (2.0f * ball->radius);
        // For a ball at the origin with radius 0.5 and direction +x, the contact centre is (-1, 0,
        // 0). A cue ball at (-4, 0, -3) then needs the heading (3, 0, 3), a diagonal. The factor 2
        // takes both balls to have the same radius.
        cueDir = Flat(ghost - whiteBall->position()).normalized();
    }
    transform()->SetRotation(Quaternion::LookRotation(cueDir, Vector3::up));
    UpdatePosition();
    if (Table* table = Registry()->table.get()) table->ShowLineOnly(whiteBall.get(), cueDir);
}

void PoolCue::UpdateDirectionByAngle(float angle) {
    if (GlobalValue::Guide1Step == Guide1StepEnum::GuideSceneLoaded) {
        // The first tutorial stops the turn once at the heading that pots its ball.
        const float y = transform()->eulerAngles().y;
        float b = y + angle;
        // From a yaw of 80, a turn of 12 would reach 92 and pass 88.7, so it ends at 88.7. The
        // comparisons are strict, so a turn that starts exactly on the stop is not held.
        if (y > 0.0f && ((y < kGuideStopYaw && kGuideStopYaw < b) || (y > kGuideStopYaw && kGuideStopYaw > b))) {
            b = kGuideStopYaw;
        }
        transform()->SetRotation(Quaternion::Euler(0.0f, b, 0.0f));
    } else {
        transform()->Rotate(Vector3::up, angle, Space::Self);
    }
    UpdatePosition();
    ShowLineAlongForward();
}

// The list is built on first use and kept, so renderers added under the cue later are not faded.
// An empty result counts as collected too and is not searched for again.
const std::vector<Ref<MeshRenderer>>& PoolCue::MeshRenderers() {
    if (!meshRenderers) {
        meshRenderers.emplace();
        for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) meshRenderers->emplace_back(r);
    }
    return *meshRenderers;
}

void PoolCue::OnAlphaChange(float alpha) {
    for (const Ref<MeshRenderer>& r : MeshRenderers()) {
        if (r) r->material()->SetFloat("_Alpha", alpha);
    }
}

void PoolCue::ResetFade() {
    fadeAlpha = 1.0f;
    isFade = false;
    OnAlphaChange(1.0f);
}

// This only arms the fade; Update lowers the alpha frame by frame and disarms it at zero.
void PoolCue::StartFade() {
    fadeAlpha = 1.0f;
    isFade = true;
}

void PoolCue::Update() {
    if (!isFade) return;
    // At 2.5 per second the alpha goes from 1 to 0 in 0.4 seconds, the same as kRetreatSeconds, so
    // the model vanishes while it draws back.
    fadeAlpha -= 2.5f * Time::deltaTime();
    if (fadeAlpha < 0.0f) {
        fadeAlpha = 0.0f;
        isFade = false;
    }
    OnAlphaChange(fadeAlpha);
}

void PoolCue::StartKick() {
    // Cleared before anything is sent, so that an OnPrepare called by a listener of the events
    // below returns at once. Leaving the AimBall state likewise shuts out drags, cushion clicks
    // and scrolling.
    ready = false;
    GameManager::Instance()->SetState(GameState::PoolCueMove);
    Registry()->HideLine();
    EventBus::Send(GameEventEnum::KickBall);
    PullPollCue();
}

// Heading and cue ball position are read before the first wait, so the shot goes where the cue
// pointed at the start, whatever turns it meanwhile.
Task<void> PoolCue::PullPollCue() {
    Debug::Log("kick");
    GlobalValue::AutoAimBallInfo = nullptr;
    // The cue may be gone by the time a tween ends, so this reference is tested after each wait
    // before any member is used.
    Ref<PoolCue> self = this;
    const Vector3 p = whiteBall ? whiteBall->position() : transform()->position();
    const Vector3 f = transform()->forward();
    const float r = whiteBall ? whiteBall->radius : 0.0f;
    // The strike ends one ball radius behind the centre, with the cue's origin at the ball's edge.
    TweenPtr strike = TweenLocalMove(transform(), Vector3(p.x - f.x * r, height, p.z - f.z * r), kStrikeSeconds);
    strike->SetEase(Ease::InQuint);
    co_await strike;
    if (!self) co_return;

    PoolCueKickInfo kick;
    kick.direction = Vector3(f.x, 0.0f, f.z).normalized();
    kick.force = GlobalValue::PoolCueForce;
    Debug::Log(kick.Info());
    // The ball receives its impact before the state changes, so whatever reacts to
    // UpdateBallAfterKick finds the shot already handed over.
    if (self->whiteBall) self->whiteBall->OnCueImpact(kick.force, kick.direction, GlobalValue::PoolCueImpactBallPoint);
    GameManager::Instance()->SetState(GameState::UpdateBallAfterKick);
    self->StartFade();

    TweenPtr retreat = TweenLocalMove(self->transform(), self->transform()->localPosition() - f * kRetreatDistance,
                                      kRetreatSeconds);
    co_await retreat;
    if (!self) co_return;
    // The order matters: a listener of PoolCueReady may call OnPrepare, which needs `ready` to be
    // true and switches the object on. Hiding the cue after the event would undo that.
    self->gameObject()->SetActive(false);
    self->ready = true;
    EventBus::Send(GameEventEnum::PoolCueReady);
}

void PoolCue::OnKickForceChange() { UpdatePosition(); }

void PoolCue::OnBallSelect(Ball* ball) {
    if (!ball || ball == whiteBall.get()) return;
    curSelectedBall = ball;
    Debug::Log("Select Ball : " + ball->Info());
    SetDirectionFaceBall(ball);
}

void PoolCue::OnCushionDrag(Vector2 from, Vector2 to) {
    if (!GlobalValue::CanDragCushion() || !InAimState() || !whiteBall) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 w3 = camera->WorldToScreenPoint(whiteBall->position());
    const Vector2 w(w3.x, w3.y);
    // The angle is measured on screen around the cue ball, from the new pointer position back to
    // the old one. Turns of 0.1 degrees or less are dropped as jitter.
    float angle = Vector2::SignedAngle(to - w, from - w);
    if (std::fabs(angle) <= 0.1f) return;
    if (!curSelectedBall) {
        angle = std::clamp(angle, -25.0f, 25.0f);
    } else {
        const GlobalConfig::GlobalSetting* s = Settings();
        // The damping is capped at 1, so the setting can slow a drag but not speed it up. With a
        // damping of 0.5, a drag of 40 degrees becomes 20 and is then cut to 10; with no ball
        // selected it would be cut to 25.
        angle *= std::min(1.0f, s ? s->PreciseAimSpeedDamp : 1.0f);
        angle = std::clamp(angle, -10.0f, 10.0f);
    }
    EventBus::Send(GameEventEnum::GameDragPoolCueAngle, angle);
    UpdateDirectionByAngle(angle);
}

void PoolCue::OnCushionClick() {
    if (!GlobalValue::CanDragCushion() || !InAimState()) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    // A ray that hits nothing within 100 units leaves the aim as it was.
    if (std::optional<RaycastHit> hit = Physics::Raycast(ray, 100.0f, Physics::DefaultRaycastLayers)) {
        SetDirectionFacePoint(hit->point);
    }
}

void PoolCue::OnExtendLineStepsChange() {
    if (extendLineEff) extendLineEff->SetActive(GlobalValue::ExtendLineSteps() > 0);
}

void PoolCue::OnKickBallEvent() {
    if (!gameObject()->activeInHierarchy() || !whiteBall) {
        Debug::LogError("KickBall : no ball selected");
        return;
    }
    Debug::Log("Kick Ball : " + whiteBall->Info());
    StartKick();
}

void PoolCue::OnScrollDirection(float step) {
    if (step == 0.0f || !InAimState()) return;
    if (curSelectedBall && whiteBall) {
        // The further the selected ball, the finer the turn.
        const float D = Vector3::Distance(whiteBall->position(), curSelectedBall->position());
        const GlobalConfig::GlobalSetting* s = Settings();
        // With a damping of 1, a ball 1 unit away scales the step by atan(0.5), about 0.46, and
        // one 5 units away by about 0.1. The arctangent serves as a plain factor here, not as an
        // angle.
        step *= std::atan((0.5f / D) * (s ? s->PreciseAimSpeedDamp : 1.0f));
    }
    UpdateDirectionByAngle(step);
}

// Swaps the model by handing the aim to another PoolCue component. Each check that fails returns
// before the registry is touched, so the current cue stays in use.
void PoolCue::OnPoolCueEquipChangeAsync(std::string cueId) {
    Debug::Log("change poolcue");
    if (data && cueId == data->cueid) return;
    PoolCueLevelConfigsData* row = PoolCueManager::Instance()->GetPoolCueLevelData(cueId);
    GameScene* store = GameScene::Instance();
    if (!row || !store) return;
    GameObject* model = store->GetEntityFromScene(row->prefab);
    if (!model) return;
    PoolCue* next = model->GetComponentInChildren<PoolCue>(true);
    if (!next) {
        Debug::LogError("Cue model " + row->prefab + " has no PoolCue");
        store->PutEntityToScene(model);
        return;
    }
    model->SetName(row->prefab);
    Transform* t = next->transform();
    t->SetParent(transform()->parent());
    t->SetPositionAndRotation(transform()->position(), transform()->rotation());
    // The fields are set directly rather than through Initialize, which would drop the line record
    // that the new cue takes over.
    next->data = row;
    next->lineCollisionInfo = lineCollisionInfo;
    next->curSelectedBall = curSelectedBall;
    next->ready = ready;
    EngineExten::SetLayer(model, LayerMask::NameToLayer("PoolCue"), true);
    next->whiteBall = dynamic_cast<WhiteBall*>(Registry()->whiteBall.get());
    Registry()->poolCue = next;
    // This cue goes back to the store last, after its transform and aim have been read and the
    // registry points to its successor.
    store->PutEntityToScene(gameObject());
}

}  // namespace Billiard
