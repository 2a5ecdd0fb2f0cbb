/*
 * Stretches a strip and its chevrons over the table plane from an origin along a direction, cut
 * short at a wall. OnEnable fetches the materials that SetView and SetIndex change; without them
 * both leave the textures alone. The extend-line event runs SetView again from the transform that
 * the last call left.
 */
#include "balls/lines/BallLine.h"

#include <cmath>

#include "engine/assets/Material.h"
#include "engine/core/ComponentType.h"
#include "engine/render/MeshRenderer.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"

REGISTER_COMPONENT(Line);

void Line::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("line", line);
    v.Field("ball", ball);
}

namespace Billiard {

REGISTER_COMPONENT(BallLine);

void BallLine::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("defaultLength", defaultLength);
    v.Field("line", line);
    v.Field("arrow", arrow);
    v.Field("lineSize", lineSize);
    v.Field("fixedLength", fixedLength);
}

void BallLine::OnEnable() {
    MeshRenderer* arrowRenderer = arrow ? arrow->GetComponent<MeshRenderer>() : nullptr;
    arrowMat = arrowRenderer ? arrowRenderer->material() : nullptr;
    MeshRenderer* lineRenderer = line ? line->gameObject()->GetComponentInChildren<MeshRenderer>(true) : nullptr;
    lineMat = lineRenderer ? lineRenderer->material() : nullptr;
}

// The first matching rule wins: a fixed length ignores both extensions, and the stepped extension
// outranks the maximum one.
float BallLine::GetLength() const {
    if (fixedLength) return defaultLength;
    if (GlobalValue::ExtendLineSteps() > 0) return GlobalValue::ExtendLineLength;
    if (GlobalValue::ExtendMaxBallLine) return GlobalValue::ExtendMaxBallLineLength;
    return defaultLength;
}

void BallLine::SetView(Vector3 origin, Vector3 dir) {
    const Vector3 start(origin.x, 0.0f, origin.z);
    dir = Vector3(dir.x, 0.0f, dir.z).normalized();
    transform()->SetPosition(start);
    transform()->SetRotation(Quaternion::LookRotation(dir, Vector3::up));
    float length = GetLength();
    const float R = GlobalValue::BallRadius;
    // The ray is cast R short of the wanted length and a hit adds R back, so a wall can only
    // shorten the line.
    if (auto wall = SceneObjectManager::Instance()->GetWallRaycastHit(start, dir, length - R)) {
        length = wall->distance + R;
    }
    // A length of 0.3 over a lineSize of 0.084521 gives about 3.55. The arrow texture repeats by
    // the same k, so the chevrons are not stretched with their parent.
    const float k = length / lineSize;
    if (line) line->SetLocalScale(Vector3(k, 1.0f, 1.0f));
    if (arrow) {
        if (Transform* holder = arrow->transform()->parent()) holder->SetLocalScale(Vector3(1.0f, 1.0f, k));
    }
    if (arrowMat) arrowMat->SetMainTextureScale(Vector2(k, 1.0f));
}

void BallLine::SetIndex(int index) {
    if (!lineMat) return;
    // The second modulo brings negative numbers into 0 to 7: -1 gives row 7 and y 0.125. Row 0
    // gives 1.0, which fmod wraps to 0.
    const int row = ((index % 8) + 8) % 8;
    const float y = std::fmod((8 - row) * 0.125f, 1.0f);
    lineMat->SetMainTextureOffset(Vector2(lineMat->mainTextureOffset().x, y));
}

void BallLine::OnExtendLine() { SetView(transform()->position(), transform()->forward()); }

}  // namespace Billiard
