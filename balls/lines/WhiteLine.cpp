/*
 * Predicts the cue ball's path from an aim and returns the ball it would strike, or an empty
 * result for a wall or a miss. SetStraightView and SetCurveView place the transform first, because
 * the casts and the drawing read origin and forward back from it. The curved path goes from
 * control points to distance table, samples and ribbon vertices, each step reading members that
 * the one before filled. GetCollisionBallInfo overwrites the same curve members and samples but
 * leaves the drawn mesh alone.
 */
#include "balls/lines/WhiteLine.h"

#include <algorithm>
#include <cmath>

#include "balls/Ball.h"
#include "balls/BallKickArea.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/ConfigTables.h"
#include "framework/state/GlobalValue.h"
#include "physics/solver/MathUtil.h"

using namespace Billiard;

REGISTER_COMPONENT(WhiteLine);

namespace {

constexpr int kMaxSamples = 1000;
constexpr float kCastLength = 100.0f;
constexpr float kRibbonLift = 0.001f;

float MinForceByWhiteLine() {
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    return config ? config->globalSetting.MinPoolCueForceByWhiteLine : 0.0f;
}

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

// Slope of a bisector, kept finite for (nearly) vertical ones.
float LimitedSlope(Vector3 w) {
    // A zero w.x under a nonzero w.z gives an infinite slope, which the clamp turns into 2000 or
    // -2000. A zero vector gives NaN, which must be caught first because clamp would pass it
    // through.
    const float k = w.z / w.x;
    if (std::isnan(k)) return 0.0f;
    return std::clamp(k, -2000.0f, 2000.0f);
}

}  // namespace

void WhiteLine::VisitFields(FieldVisitor& v) {
    Line::VisitFields(v);
    v.Field("ballOffset", ballOffset);
    v.Field("lineSize", lineSize);
    v.Field("ballSize", ballSize);
    v.Field("lineGap", lineGap);
    v.Field("lineWidth", lineWidth);
    v.Field("collideLine", collideLine);
    v.Field("PTcount", PTcount);
}

void WhiteLine::PlaceAt(Vector3 origin, Vector3 dir) {
    transform()->SetPosition(Vector3(origin.x, 0.0f, origin.z));
    transform()->SetRotation(Quaternion::LookRotation(Flat(dir).normalized(), Vector3::up));
}

std::optional<LineCollisionInfo> WhiteLine::SetStraightView(Vector3 origin, Vector3 dir) {
    PlaceAt(origin, dir);
    return UpdateStraightLine();
}

std::optional<LineCollisionInfo> WhiteLine::SetCurveView(Vector3 origin, Vector3 dir) {
    PlaceAt(origin, dir);
    return UpdateCurveLine();
}

void WhiteLine::Show() {
    gameObject()->SetActive(true);
    if (!GlobalValue::EnableCurveKick && lineObj) lineObj->SetActive(false);
}

// The ribbon is a sibling of this object, not a child, so it would stay visible without a call of
// its own.
void WhiteLine::Hide() {
    gameObject()->SetActive(false);
    if (lineObj) lineObj->SetActive(false);
}

// A wall gives the same empty result as a miss. The normal is a first value for the direction;
// UpdateStraightLine replaces it when it finds a contact point.
std::optional<LineCollisionInfo> WhiteLine::BallHitInfo(const RaycastHit& hit) {
    GameObject* go = hit.gameObject();
    if (!go || !go->CompareTag("Ball")) return std::nullopt;
    Ball* hitBall = go->GetComponent<Ball>();
    if (!hitBall) return std::nullopt;
    LineCollisionInfo info;
    info.collideBall = hitBall;
    info.collideDirection = hit.normal;
    return info;
}

std::optional<LineCollisionInfo> WhiteLine::UpdateStraightLine() {
    const float R = GlobalValue::BallRadius;
    const Vector3 origin = transform()->position();
    const Vector3 forward = transform()->forward();
    // The transform lies at height 0, so raising the start by R lets the swept sphere rest on the
    // table plane. A miss returns before anything drawn is changed.
    const std::optional<RaycastHit> hit =
        Physics::SphereCast(origin + Vector3::up * R, R, forward, kCastLength, Physics::DefaultRaycastLayers);
    if (!hit) return std::nullopt;

    // The cast distance is that of the sphere's centre, so R is added to reach its front. With the
    // default sizes a d of 0.5 gives a strip of 0.455, a scale of about 5.38, and a ghost ball at
    // 0.457. At 0.045 or less the scale is 0 and the strip is switched off.
    const float d = hit->distance + R;
    const float s = std::max(0.0f, (d - ballSize * 0.5f) / lineSize);
    if (line) {
        line->gameObject()->SetActive(s > 0.0f);
        if (s > 0.0f) {
            line->SetLocalScale(Vector3(s, 1.0f, 1.0f));
            line->SetLocalPosition(Vector3::zero);
        }
    }
    if (ball) ball->SetLocalPosition(Vector3(0.0f, 0.0f, d - ballOffset));
    const Vector3 ghost = ball ? ball->position() : origin + forward * (d - ballOffset);

    if (GlobalValue::ShowWhiteBallCollideLine) {
        ShowCollideBounceLine(ghost, Flat(hit->point - origin).normalized(), *hit);
    } else {
        HideCollideLine();
    }

    std::optional<LineCollisionInfo> info = BallHitInfo(*hit);
    if (!info) return std::nullopt;
    const Ball* hitBall = info->collideBall.get();
    Vector3 contact;
    if (MathUtil::GetCircleColliderCirclePoint(origin, forward, R, hitBall->position(), hitBall->radius, contact)) {
        info->collideDirection = Flat(contact - hitBall->position()).normalized();
    }
    info->lineHeadPos = ghost;
    return info;
}

void WhiteLine::EnsureRibbon() {
    if (lineObj) return;
    GameObject* ribbon = GameObject::Create("cLine", transform()->parent());
    ribbon->SetLayer(gameObject()->layer());
    lineMesh = std::make_shared<Mesh>();
    lineMesh->name = "cLine";
    lineMeshFilter = ribbon->AddComponent<MeshFilter>();
    lineMeshFilter->mesh = lineMesh;
    auto* renderer = ribbon->AddComponent<MeshRenderer>();
    if (line) {
        if (const MeshRenderer* strip = line->gameObject()->GetComponentInChildren<MeshRenderer>(true)) {
            renderer->SetSharedMaterial(strip->sharedMaterial());
            renderer->sortingOrder = strip->sortingOrder;
        }
    }
    lineObj = ribbon;
}

// Only the middle control point moves sideways, so the curve bends but still ends on the aiming
// axis. A rot of 250 and a kick x of 0.1 push it by 0.1 * 0.5 = 0.05; a kick x of 0 or no cue data
// gives a straight path. forward must be a unit vector for the end to lie at distance a.
void WhiteLine::GetControlPoint(Vector3 forward) {
    const float a = MinForceByWhiteLine();
    const Vector3 side = Vector3::Cross(Vector3::up, forward).normalized();
    const float rot = GlobalValue::CurPoolCueData ? static_cast<float>(GlobalValue::CurPoolCueData->rot) : 0.0f;
    const float push = GlobalValue::BallKickPoint.x * (rot / 500.0f);
    bcp1 = Vector3::zero;
    bcp2 = side * push + forward * (a * 0.5f);
    bcp3 = forward * a;
}

Vector3 WhiteLine::BezierPoint(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return bcp1 * (u * u) + bcp2 * (2.0f * t * u) + bcp3 * (t * t);
}

// Equal steps of t are not equal distances along the curve, so this sums the chords between them.
// The entries never decrease, which the binary search in GetPositionAtDistance relies on.
void WhiteLine::BuildDistanceTable() {
    const int n = std::max(1, PTcount);
    distanceAtTime.assign(static_cast<size_t>(n) + 1, 0.0f);
    Vector3 previous = BezierPoint(0.0f);
    for (int i = 1; i <= n; ++i) {
        const Vector3 p = BezierPoint(static_cast<float>(i) / static_cast<float>(n));
        distanceAtTime[static_cast<size_t>(i)] = distanceAtTime[static_cast<size_t>(i) - 1] + (p - previous).magnitude();
        previous = p;
    }
    bezierLength = distanceAtTime.back();
}

// Needs the table from BuildDistanceTable and distances in rising order, since the first one past
// the curve's end fixes the continuation from the samples taken so far.
Vector3 WhiteLine::GetPositionAtDistance(float L, Vector3 forward) {
    if (L <= bezierLength) {
        // The lower table entry of the step that holds L; L at the very end gives the curve's end.
        const auto above = std::upper_bound(distanceAtTime.begin(), distanceAtTime.end(), L);
        if (above == distanceAtTime.end() || above == distanceAtTime.begin()) return BezierPoint(1.0f);
        const auto i = static_cast<float>(above - distanceAtTime.begin() - 1);
        return BezierPoint(i / static_cast<float>(std::max(1, PTcount)));
    }
    // Runs once per curve; both branches clear the flag, so later samples stay on one circle or
    // tangent instead of being fitted again to points that already lie on it.
    if (isCurveChange) {
        if (lineCenterPoints.size() >= 3) {
            MakeCurveContinuation();
        } else {
            // Too few samples to find a circle: the curve goes on along its end tangent.
            isCurveStraight = true;
            bezierExtendPO = BezierPoint(1.0f);
            const Vector3 tangent = Flat(bcp3 - bcp2);
            bezierExtendDir = tangent.sqrMagnitude() > 0.0f ? tangent.normalized() : Flat(forward).normalized();
            isCurveChange = false;
        }
    }
    const float beyond = L - bezierLength;
    if (isCurveStraight) return bezierExtendPO + bezierExtendDir * beyond;
    // Arc length over radius is the angle: 0.02 beyond the end on a radius of 2 turns by 0.01
    // radians.
    const float phi = bezierExtendRad + beyond / bezierR * gapRadSign;
    return bezierPO + Vector3(std::cos(phi), 0.0f, std::sin(phi)) * bezierR;
}

void WhiteLine::MakeCurveContinuation() {
    const size_t n = lineCenterPoints.size();
    const Vector3 P1 = lineCenterPoints[n - 3], P2 = lineCenterPoints[n - 2], P3 = lineCenterPoints[n - 1];
    const Vector3 w1 = Vector3::Cross(Vector3::up, P2 - P1).normalized();
    const Vector3 w2 = Vector3::Cross(Vector3::up, P3 - P2).normalized();
    k1 = LimitedSlope(w1);
    k2 = LimitedSlope(w2);
    // Nearly equal slopes mean that the last three samples are almost in line. Their bisectors
    // would cross very far away or not at all, and k2 - k1, the divisor below, would be close to
    // zero. Slopes of 0.5 and 0.505 count as straight.
    if (std::fabs(k1 - k2) < 0.01f) {
        isCurveStraight = true;
        bezierExtendPO = P3;
        bezierExtendDir = (P3 - P2).normalized();
    } else {
        isCurveStraight = false;
        // The circle's centre is where the perpendicular bisectors of the last two steps cross.
        const Vector3 M1 = (P1 + P2) * 0.5f, M2 = (P2 + P3) * 0.5f;
        const float b1 = M1.z - M1.x * k1, b2 = M2.z - M2.x * k2;
        // Solves k1 * x + b1 = k2 * x + b2 for x and puts it back for z: the bisectors z = 1 and z
        // = x give (1, 1).
        bezierPO = Vector3((b1 - b2) / (k2 - k1), 0.0f, (b1 * k2 - k1 * b2) / (k2 - k1));
        bezierR = (bezierPO - M2).magnitude();
        // Polar angles in the same sense as the (cos, sin) walk round the circle.
        const Vector3 a = P2 - bezierPO, b = P3 - bezierPO;
        const float alpha1 = std::atan2(a.z, a.x), alpha2 = std::atan2(b.z, b.x);
        // Wrapping keeps the sign right where atan2 jumps: from 3.1 to -3.1 the raw difference is
        // -6.2, but the real turn is about +0.083.
        float turn = alpha2 - alpha1;
        while (turn <= -Mathf::PI) turn += 2.0f * Mathf::PI;
        while (turn > Mathf::PI) turn -= 2.0f * Mathf::PI;
        gapRadSign = turn < 0.0f ? -1.0f : 1.0f;
        bezierExtendRad = alpha2;
    }
    isCurveChange = false;
}

std::optional<RaycastHit> WhiteLine::AddLinePointAt(float L, Vector3 forward, const CastBatch& casts) {
    const Vector3 P = GetPositionAtDistance(L, forward);
    if (lineCenterPoints.empty()) {
        lineCenterPoints.push_back(P);
        return std::nullopt;
    }
    const Vector3 Q = lineCenterPoints.back();
    const Vector3 s = P - Q;
    const float length = s.magnitude();
    // Table lookups round down, so neighbouring distances can give the same point. Skipping it
    // avoids a division by zero below and a ribbon step without a direction.
    if (length < 0.001f) return std::nullopt;
    const float R = GlobalValue::BallRadius;
    const Vector3 dir = s / length;
    const std::optional<RaycastHit> hit = casts.SphereCast(transform()->position() + Q + Vector3::up * R, R, dir, length);
    // On a hit the stored sample is the ball's centre at contact, so the ribbon and the ghost ball
    // end there.
    lineCenterPoints.push_back(hit ? Q + dir * hit->distance : P);
    return hit;
}

std::optional<RaycastHit> WhiteLine::SampleCurve(Vector3 forward) {
    // Must be set before sampling, or the previous aim's circle or tangent would be used past the
    // new curve's end.
    isCurveChange = true;
    lineCenterPoints.clear();
    GetControlPoint(forward);
    BuildDistanceTable();
    // Up to a thousand casts against a table that does not move meanwhile.
    const CastBatch casts(Physics::DefaultRaycastLayers);
    // With the default gap the last sample is asked for at 999 * 0.02 = 19.98; without a contact
    // the path ends there.
    for (int i = 0; i < kMaxSamples; ++i) {
        if (std::optional<RaycastHit> hit = AddLinePointAt(lineGap * static_cast<float>(i), forward, casts)) return hit;
    }
    return std::nullopt;
}

// Each step is a quad with four vertices of its own, because u runs from 0 to 1 again in each. Its
// start edge is the previous end edge, so bends leave no gaps. The second step has k = 4 and the
// triangles 4, 7, 5 and 4, 6, 7. The buffers are appended to, so the caller clears them first.
void WhiteLine::AddLineVertices() {
    const float h = lineWidth * 0.5f;
    Vector3 startMinus, startPlus;
    for (size_t i = 0; i + 1 < lineCenterPoints.size(); ++i) {
        const Vector3 Pa = lineCenterPoints[i], Pb = lineCenterPoints[i + 1];
        const Vector3 n = Vector3::Cross(Vector3::up, Pb - Pa).normalized();
        if (i == 0) {
            startMinus = Pa - n * h;
            startPlus = Pa + n * h;
        }
        const Vector3 endMinus = Pb - n * h, endPlus = Pb + n * h;
        const int k = static_cast<int>(lineVertices.size());
        lineVertices.insert(lineVertices.end(), {startMinus, startPlus, endMinus, endPlus});
        lineUVs.insert(lineUVs.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)});
        lineIndexs.insert(lineIndexs.end(), {k, k + 3, k + 1, k, k + 2, k + 3});
        startMinus = endMinus;
        startPlus = endPlus;
    }
}

std::optional<LineCollisionInfo> WhiteLine::UpdateCurveLine() {
    EnsureRibbon();
    if (line) line->gameObject()->SetActive(false);
    lineVertices.clear();
    lineUVs.clear();
    lineIndexs.clear();
    const Vector3 origin = transform()->position();
    const std::optional<RaycastHit> hit = SampleCurve(transform()->forward());
    AddLineVertices();

    Vector3 contactDir;
    const size_t n = lineCenterPoints.size();
    // With fewer than three samples a hit can only come from the first sweep, so its distance
    // counts from the curve's start and can place the ghost ball straight ahead.
    if (n >= 3) {
        lineObj->transform()->SetPosition(origin + Vector3::up * kRibbonLift);
        // The samples are offsets along the world axes, so the ribbon must not take on the aim's
        // rotation.
        lineObj->transform()->SetRotation(Quaternion::identity);
        lineObj->SetActive(true);
        if (ball) ball->SetPosition(origin + lineCenterPoints[n - 1]);
        contactDir = ((lineCenterPoints[n - 1] - lineCenterPoints[n - 2]) * 1000.0f).normalized();
        lineMesh->Clear();
        lineMesh->vertices = lineVertices;
        lineMesh->uv = lineUVs;
        lineMesh->triangles = lineIndexs;
    } else {
        lineObj->SetActive(false);
        if (ball) ball->SetLocalPosition(Vector3(0.0f, kRibbonLift, hit ? hit->distance : 0.0f));
        contactDir = hit ? Flat(hit->point - origin).normalized() : transform()->forward();
    }

    if (hit && GlobalValue::ShowWhiteBallCollideLine) {
        ShowCollideBounceLine(ball ? ball->position() : origin, contactDir, *hit);
    } else {
        HideCollideLine();
    }
    if (!hit) return std::nullopt;
    return BallHitInfo(*hit);
}

// Only the direction comes from the caller; the sweeps start from where the transform stands.
std::optional<LineCollisionInfo> WhiteLine::GetCollisionBallInfo(Vector3 forward) {
    const std::optional<RaycastHit> hit = SampleCurve(forward);
    if (!hit) return std::nullopt;
    return BallHitInfo(*hit);
}

void WhiteLine::HideCollideLine() {
    if (collideLine) collideLine->gameObject()->SetActive(false);
}

void WhiteLine::ShowCollideBounceLine(Vector3 p, Vector3 c, const RaycastHit& hit) {
    if (!collideLine) return;
    collideLine->gameObject()->SetActive(true);
    const Vector3 m = Vector3::Project(c, hit.normal * -1.0f);
    Vector3 b;
    GameObject* go = hit.gameObject();
    if (go && go->CompareTag("Wall")) {
        // Mirrors c at the wall: for c (0.6, 0, 0.8) and a normal of (0, 0, -1), m is (0, 0, 0.8)
        // and b becomes (0.6, 0, -0.8).
        b = c - m * 2.0f;
    } else {
        const Ball* cueBall = SceneObjectManager::Instance()->whiteBall.get();
        const Ball* hitBall = go ? go->GetComponent<Ball>() : nullptr;
        const float e1 = cueBall ? cueBall->eff : 0.8f;
        const float e2 = hitBall ? hitBall->eff : 0.8f;
        const Vector3 target = go ? go->transform()->position() : hit.point;
        const Vector3 n = (target - p).normalized();
        // The struck ball enters at rest, and only the first result, the cue ball's, is kept. Its
        // size does not matter, since SetView normalises the direction.
        b = SceneObjectManager::ResolveCollisionEqualMass(c, e1, Vector3::zero, e2, n, false).first;
    }
    b.y = 0.0f;
    if (GlobalValue::BallKickArea == BallKickArea::Bottom) b = b * -1.0f;
    // A vector shorter than about 0.003 gives no usable direction, so the line carries on along c.
    if (b.sqrMagnitude() < 1e-5f) b = c;
    collideLine->SetView(Vector3(p.x, 0.0f, p.z), b);
}
