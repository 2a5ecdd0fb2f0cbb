/*
 * Keeps a pocket's open flag, its single pickup and the points and directions used to aim at it.
 * The physics driver reads isOpen again each time it takes its pocket list, so Close and
 * RemoveSoild take effect without the list being rebuilt. The pickup leaves either by being
 * collected in OnBallEnter or by being destroyed in RemoveProp.
 */
#include "physics/pockets/Hole.h"

#include "balls/Ball.h"
#include "engine/core/ComponentType.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"

namespace Billiard {

REGISTER_COMPONENT(Hole);

void Hole::VisitFields(FieldVisitor& v) {
    SceneObject::VisitFields(v);
    v.Field("isOpen", isOpen);
    v.Field("radius", radius);
    v.Field("prop", prop);
    v.Field("type", type);
    v.Field("angle", angle);
    v.Field("soild", soild);
    v.Field("inArc", inArc);
    v.Field("outLeftArc", outLeftArc);
    v.Field("outRightArc", outRightArc);
    v.Field("openDis", openDis);
}

// Start overwrites whatever type and isOpen held before, so a subclass has to set its own type
// after calling this.
void Hole::OnStart() {
    gameObject()->SetTag("Hole");
    gameObject()->SetLayer(LayerMask::NameToLayer("Hole"));
    type = HoleType::Normal;
    isOpen = true;
}

// Pockets never move with the simulation, so the transform is the truth even for a table that
// was parked and placed again after its first start.
bool Hole::ContainPoint(Vector3 p) { return Distance(transform()->position(), p) < radius; }

void Hole::OnBallEnter(BallType ballType) {
    if (type != HoleType::Normal || ballType == BallType::White || !prop) return;
    SceneProp* pickup = prop.get();
    // The pocket lets go of the pickup before OnGet runs, so code reached from there sees an empty
    // pocket and a later ball cannot collect it twice.
    prop = nullptr;
    pickup->OnGet();
}

void Hole::OnBallEnter(const Ball& ball) { OnBallEnter(ball.type); }

// A pocket holds one pickup at a time; the previous one is destroyed, not collected.
void Hole::AddProp(SceneProp* pickup) {
    RemoveProp();
    prop = pickup;
}

void Hole::RemoveProp() {
    if (prop) Object::Destroy(prop->gameObject());
    prop = nullptr;
}

Vector3 Hole::EnterPos() const { return transform()->position() + transform()->up() * radius; }

Vector3 Hole::OpenCenterPos() const { return transform()->position() + transform()->up() * openDis; }

// Closing also destroys the pickup, and RemoveSoild does not bring it back when it reopens the
// pocket.
void Hole::Close() {
    isOpen = false;
    RemoveProp();
}

void Hole::RemoveSoild() {
    isOpen = true;
    if (soild) Object::DestroyImmediate(soild.get());
    soild = nullptr;
}

bool Hole::GetTangentPointWithOutArcs(Vector3 ballPosition, float ballRadius,
                                      std::pair<Vector3, Vector3>& directions) const {
    // On false, `directions` keeps the caller's old value, so check the result first.
    if (!outLeftArc || !outRightArc) return false;
    const float left = Distance(outLeftArc->center(), ballPosition);
    const float right = Distance(outRightArc->center(), ballPosition);
    // At equal distances the right jaw is used.
    const Arc* nearer = left < right ? outLeftArc.get() : outRightArc.get();
    directions = nearer->GetTagentPoint(ballPosition, ballRadius);
    return true;
}

bool Hole::GetTangentPointWithOutArcs(const Ball& ball, std::pair<Vector3, Vector3>& directions) const {
    return GetTangentPointWithOutArcs(ball.position(), ball.radius, directions);
}

}  // namespace Billiard
