// The table's two aiming lines: the cue ball's path and the hit ball's.
#include <cmath>
#include <limits>
#include <string>

#include "balls/WhiteBall.h"
#include "balls/cue/PoolCue.h"
#include "balls/lines/BallLine.h"
#include "balls/lines/WhiteLine.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "flow/guide/GuideSteps.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/events/EventCatalogue.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Hole.h"
#include "physics/table/Table.h"

namespace Billiard {

namespace {

// A configured floor above 0.02 keeps this true even at zero cue force, as long as curve kicks are
// enabled. Without a config the floor is 0 and the force alone decides: 0.02 is still a straight
// shot, 0.03 a curved one.
bool CurveShot() {
    if (!GlobalValue::EnableCurveKick) return false;
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    const float minForce = config ? config->globalSetting.MinPoolCueForceByWhiteLine : 0.0f;
    return std::max(minForce, GlobalValue::PoolCueForce) > 0.02f;
}

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

// The two guide steps in which ShowLine also runs the pocket check, so that a near enough aim
// snaps to the pocket.
bool AimSnapStep() {
    return GlobalValue::Guide1Step == Guide1StepEnum::GuideSceneLoaded ||
           GlobalValue::Guide3Step == Guide3StepEnum::CloseKickPointPanel;
}

}  // namespace

// Shared by ShowLine and ShowLineOnly. An empty result means either that the ball or the line
// component is missing, in which case nothing is drawn, or that the chosen view reported no
// collision.
std::optional<LineCollisionInfo> Table::DrawAimingLine(Ball* ball, Vector3 dir) {
    WhiteLine* aim = whiteLine ? whiteLine->GetComponent<WhiteLine>() : nullptr;
    if (!ball || !aim) return std::nullopt;
    const Vector3 origin = Flat(ball->position());
    std::optional<LineCollisionInfo> info = CurveShot() ? aim->SetCurveView(origin, dir) : aim->SetStraightView(origin, dir);
    aim->Show();
    return info;
}

void Table::ShowLineOnly(Ball* ball, Vector3 dir) { DrawAimingLine(ball, dir); }

std::optional<LineCollisionInfo> Table::ShowLine(Ball* ball, Vector3 dir) {
    std::optional<LineCollisionInfo> info = DrawAimingLine(ball, dir);
    auto* cueBall = dynamic_cast<WhiteBall*>(ball);
    BallLine* objectLine = ballLine ? ballLine->GetComponent<BallLine>() : nullptr;
    Ball* hit = info ? info->collideBall.get() : nullptr;
    // The reported direction is negated to get the way the hit ball leaves, and that one vector
    // feeds the line, the pocket check and the ball itself.
    if (hit) {
        const Vector3 out = info->collideDirection * -1.0f;
        if (objectLine) {
            objectLine->gameObject()->SetActive(true);
            objectLine->SetView(hit->position(), out);
            objectLine->SetIndex(hit->number);
        }
        // Has to follow the SetView above: on a snap the check redraws the same line towards the
        // pocket, and the other order would overwrite that. The ball still stores the unsnapped
        // direction afterwards.
        if (AimSnapStep()) CheckBallFaceHole(hit, out);
        hit->firstByWhiteBallCollideDir = out;
        if (cueBall) cueBall->aimBall = hit;
    } else {
        if (ballLine) ballLine->SetActive(false);
        // Clears the target so that the cue ball does not keep the ball of an earlier aim.
        if (cueBall) cueBall->aimBall = nullptr;
    }
    return info;
}

void Table::HideLine() {
    if (WhiteLine* aim = whiteLine ? whiteLine->GetComponent<WhiteLine>() : nullptr) aim->Hide();
    if (ballLine) ballLine->SetActive(false);
}

// Takes the pocket nearest to the ball, measures the signed angle from the ball's departure
// direction to it, and on a near match snaps the line and the cue and sends BallFaceHole.
void Table::CheckBallFaceHole(Ball* collideBall, Vector3 dir) {
    SceneObjectManager* registry = SceneObjectManager::Instance();
    if (!collideBall || !registry->holes) return;
    const Vector3 P = collideBall->position();
    Hole* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<Hole>& hole : *registry->holes) {
        if (!hole) continue;
        // Squared distances give the same order as real ones, so no square root is needed.
        const float d2 = (hole->position() - P).sqrMagnitude();
        if (d2 < best) {
            best = d2;
            nearest = hole.get();
        }
    }
    if (!nearest) return;
    const Vector3 toPocket = Flat(nearest->position() - P).normalized();

    float a = Vector3::SignedAngle(dir, toPocket, Vector3::up);
    // An aim that has just swept across the pocket counts as facing it.
    if (preAngleToHole != 0.0f && std::fabs(a) < 16.0f && a * preAngleToHole < 0.0f) a = 0.0f;
    // Stored before the early return, because the next call needs the angle of a miss to notice a
    // sweep. Going from 3 to -2 degrees gives a negative product, so the angle becomes 0 and
    // counts as facing. The 16 degree limit keeps a sign flip behind the ball, such as 170 to
    // -170, from counting.
    preAngleToHole = a;
    // The negated comparison also turns away a NaN angle.
    if (!(std::fabs(a) < 0.5f)) return;

    if (BallLine* objectLine = ballLine ? ballLine->GetComponent<BallLine>() : nullptr) objectLine->SetView(P, toPocket);
    PoolCue* cue = registry->poolCue.get();
    if (GlobalValue::Guide3Step == Guide3StepEnum::CloseKickPointPanel) {
        WhiteLine* aim = whiteLine ? whiteLine->GetComponent<WhiteLine>() : nullptr;
        if (cue && aim) {
            float minAngle = 360.0f;
            Vector3 minDir;
            const Vector3 forward = cue->transform()->forward();
            // Tries 360 directions from -18.0 to +17.9 degrees around the cue's forward, 0.1
            // degree apart, and keeps the one whose struck ball would leave closest to the pocket
            // direction. On a tie the earlier direction stays, since the comparison is strict.
            for (int j = -180; j < 180; ++j) {
                const Vector3 turned = Quaternion::AngleAxis(static_cast<float>(j) * 0.1f, Vector3::up) * forward;
                const std::optional<LineCollisionInfo> info = aim->GetCollisionBallInfo(turned);
                if (!info || !info->collideBall) continue;
                const float angle = std::fabs(Vector3::SignedAngle(info->collideDirection * -1.0f, toPocket, Vector3::up));
                if (angle < minAngle) {
                    minAngle = angle;
                    minDir = turned;
                }
            }
            Debug::Log("minAngle:" + std::to_string(minAngle));
            Debug::Log("minAngleDir:" + std::to_string(minDir.x) + " " + std::to_string(minDir.y) + " " +
                       std::to_string(minDir.z));
            cue->SetDirectionFaceBallWithColliderDir(collideBall, minDir);
        }
    } else if (GlobalValue::Guide1Step == Guide1StepEnum::GuideSceneLoaded) {
        // No search in this step: the pocket direction itself is handed to the cue.
        if (cue) cue->SetDirectionFaceBallWithColliderDir(collideBall, toPocket);
    }
    // Sent on each call that passes the angle test, even when there is no cue or line to snap.
    EventBus::Send(GameEventEnum::BallFaceHole);
}

}  // namespace Billiard
