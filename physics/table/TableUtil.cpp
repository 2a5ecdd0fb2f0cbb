#include "physics/table/TableUtil.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "physics/table/TableGeometry.h"

namespace Billiard {

REGISTER_COMPONENT(TableUtil);

namespace {
constexpr const char* kScaledPoints = "ScaledPoints";
constexpr const char* kHole = "Hole";
}  // namespace

void TableUtil::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("maxVertCount", maxVertCount);
    v.Field("debug", debug);
    v.Field("pointRoot", pointRoot);
    v.Field("custom", custom);
    v.Field("holePointRoot", holePointRoot);
    v.Field("holePoints", holePoints);
    v.Field("scaleOutHolePoints", scaleOutHolePoints);
    v.Field("verts", verts);
    v.Field("indexs", indexs);
    v.Field("addedVertId", addedVertId);
    v.Field("init", init);
    v.Field("eps", eps);
    v.Field("scaleInDis", scaleInDis);
    v.Field("scaleInVerts", scaleInVerts);
}

void TableUtil::Init() {
    if (custom) GetVerticesFromPoints();
}

std::vector<Vector3> TableUtil::ChildPositions(const Transform* root) const {
    std::vector<Vector3> out;
    for (const Transform* child : root->children()) out.push_back(child->position());
    return out;
}

void TableUtil::GetVerticesFromPoints() {
    if (pointRoot) verts = ChildPositions(pointRoot.get());
    if (holePointRoot) holePoints = ChildPositions(holePointRoot.get());
    if (const Transform* scaled = transform()->Find(kScaledPoints)) scaleInVerts = ChildPositions(scaled);
    GetHolePointsScaleOut();
}

void TableUtil::GetHolePointsScaleOut() {
    if (!transform()->Find(kHole)) return;
    scaleOutHolePoints = TableGeometry::ScaleOut(holePoints, scaleInDis, eps);
}

InTableArea TableUtil::ContainBall(float radius, Vector3 p) const {
    return TableGeometry::ContainBall(p, radius, scaleInVerts, holePointRoot ? &holePoints : nullptr, eps);
}

bool TableUtil::InsidePolygon(Vector3 p) const { return InPolygon(p, scaleInVerts); }

bool TableUtil::InPolygon(Vector3 p) const { return InPolygon(p, verts); }

bool TableUtil::InPolygon(Vector3 p, const std::vector<Vector3>& points) const {
    return TableGeometry::InPolygon(p, points, eps);
}

bool TableUtil::ContactOrInPolygon(const std::vector<Vector3>& points, Vector3 p, float r) const {
    return TableGeometry::ContactOrInPolygon(points, p, r, eps);
}

bool TableUtil::OnSegment(Vector3 p1, Vector3 p2, Vector3 p) const { return TableGeometry::OnSegment(p1, p2, p, eps); }

int TableUtil::dcmp(float x) const { return TableGeometry::dcmp(x, eps); }

float TableUtil::Vector2Cross(Vector2 a, Vector2 b) { return TableGeometry::Vector2Cross(a, b); }

void TableUtil::GetEdgePointsScaleIn() {
    GetVerticesFromPoints();
    if (Transform* old = transform()->Find(kScaledPoints)) Object::DestroyImmediate(old->gameObject());
    GameObject* root = GameObject::Create(kScaledPoints, transform());
    scaleInVerts.clear();
    for (Vector3 p : TableGeometry::ScaleIn(verts, scaleInDis, eps)) {
        AddPoint(root->transform(), p, "CP");
        scaleInVerts.push_back(p);
    }
}

void TableUtil::GetEdgePointsScaleInPosition() {
    if (const Transform* scaled = transform()->Find(kScaledPoints)) scaleInVerts = ChildPositions(scaled);
}

GameObject* TableUtil::AddPoint(Transform* parent, Vector3 position, const std::string& name) {
    GameObject* point = GameObject::Create(name, parent);
    point->transform()->SetPosition(position);
    return point;
}

}  // namespace Billiard
