/*
 * Turns a collision mesh or placed marker objects into point lists, and answers boundary queries
 * from those lists. The authoring commands trace the mesh, drop markers as child objects and read
 * their world positions back into verts; the inset line is then derived from verts and kept both
 * as markers and in scaleInVerts. Queries read the stored lists and not the markers, so a moved
 * marker counts only after its list is read again. The outline has to exist before the inset is
 * made.
 */
#include "physics/table/TableUtil.h"

#include "balls/Ball.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "physics/solver/MathUtil.h"
#include "physics/table/MeshOutlineTrace.h"
#include "physics/table/TableGeometry.h"

namespace Billiard {

REGISTER_COMPONENT(TableUtil);

namespace {
// Children are looked up by these names, so renaming one in the scene disconnects it. The "Hole"
// child serves only as a switch: its presence lets the island outline be grown.
constexpr const char* kScaledPoints = "ScaledPoints";
constexpr const char* kHole = "Hole";
}  // namespace

// The point lists are visited along with the settings, but triangles is not; GetMeshInfo fills
// that one.
void TableUtil::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("collideMeshFilter", collideMeshFilter);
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

// Without custom the lists stay as they are; with it they are rebuilt from the markers.
void TableUtil::Init() {
    if (custom) GetVerticesFromPoints();
}

// World positions of the direct children, in child order. That order becomes the polygon's order,
// so reordering markers changes the outline.
std::vector<Vector3> TableUtil::ChildPositions(const Transform* root) const {
    std::vector<Vector3> out;
    for (const Transform* child : root->children()) out.push_back(child->position());
    return out;
}

// A source that is missing leaves its list unchanged instead of emptying it. The growing step
// comes last because it works on the holePoints just read.
void TableUtil::GetVerticesFromPoints() {
    if (!pointRoot && collideMeshFilter) pointRoot = collideMeshFilter->transform();
    if (pointRoot) verts = ChildPositions(pointRoot.get());
    if (holePointRoot) holePoints = ChildPositions(holePointRoot.get());
    if (const Transform* scaled = transform()->Find(kScaledPoints)) scaleInVerts = ChildPositions(scaled);
    GetHolePointsScaleOut();
}

void TableUtil::GetHolePointsScaleOut() {
    if (!transform()->Find(kHole)) return;
    scaleOutHolePoints = TableGeometry::ScaleOut(holePoints, scaleInDis, eps);
}

// Measures against the inset line, not the outline. Without holePointRoot the island is passed as
// null, so points left in holePoints have no effect.
InTableArea TableUtil::ContainBall(float radius, Vector3 p) const {
    return TableGeometry::ContainBall(p, radius, scaleInVerts, holePointRoot ? &holePoints : nullptr, eps);
}

InTableArea TableUtil::ContainBall(const Ball& ball, Vector3 p) const { return ContainBall(ball.radius, p); }

InTableArea TableUtil::ContainBall(const Ball& ball) const { return ContainBall(ball, ball.transform()->position()); }

// Tests the inset line, while InPolygon(p) tests the outer outline. With an inset of 0.043, a
// point 0.02 inside a long straight edge passes InPolygon and fails here.
bool TableUtil::InsidePolygon(Vector3 p) const { return InPolygon(p, scaleInVerts); }

bool TableUtil::InPolygon(Vector3 p) const { return InPolygon(p, verts); }

bool TableUtil::InPolygon(Vector3 p, const std::vector<Vector3>& points) const {
    return TableGeometry::InPolygon(p, points, eps);
}

bool TableUtil::ContactOrInPolygon(const std::vector<Vector3>& points, Vector3 p, float r) const {
    return TableGeometry::ContactOrInPolygon(points, p, r, eps);
}

// A ball in the island is tested against the grown island outline, one off the table against the
// inset line, and one on the table has nothing to cross. An empty list gives no crossing and never
// reaches the solver.
std::optional<CollisionInfo> TableUtil::GetCollideTableInfo(Vector3 from, Vector3 to, InTableArea area) const {
    switch (area) {
        case InTableArea::OnTable: return std::nullopt;
        case InTableArea::InHole:
            if (scaleOutHolePoints.empty()) return std::nullopt;
            return MathUtil::GetLineCrossPolygon(from, to, scaleOutHolePoints);
        case InTableArea::OutTable:
            if (scaleInVerts.empty()) return std::nullopt;
            return MathUtil::GetLineCrossPolygon(from, to, scaleInVerts);
    }
    return std::nullopt;
}

bool TableUtil::OnSegment(Vector3 p1, Vector3 p2, Vector3 p) const { return TableGeometry::OnSegment(p1, p2, p, eps); }

int TableUtil::dcmp(float x) const { return TableGeometry::dcmp(x, eps); }

float TableUtil::Vector2Cross(Vector2 a, Vector2 b) { return TableGeometry::Vector2Cross(a, b); }

// Needs collideMeshFilter, which both callers check first. Point (1, 0, 0) with scale 2, no
// rotation and a parent at (0, 0, 5) becomes (2, 0, 5).
Vector3 TableUtil::MeshPointToWorld(Vector3 p) const {
    const Transform* t = collideMeshFilter->transform();
    const Vector3 offset = t->parent() ? t->parent()->position() : Vector3::zero;
    return t->rotation() * Vector3::Scale(p, t->localScale()) + offset;
}

// Relies on DestroyImmediate lowering the child count at once; with a deferred destroy the loop
// would not end.
void TableUtil::ClearChildren(Transform* root) {
    while (root->childCount() > 0) Object::DestroyImmediate(root->GetChild(root->childCount() - 1)->gameObject());
}

// Traces the mesh's outer edge into verts. Both branches end with world positions: custom goes
// through markers that can then be moved by hand, the other converts the points directly.
void TableUtil::GetEdgePoints() {
    if (!collideMeshFilter || !collideMeshFilter->mesh) return;
    const Mesh& mesh = *collideMeshFilter->mesh;
    indexs = mesh.triangles;
    MeshOutlineTrace::Result traced = MeshOutlineTrace::Trace(mesh.vertices, indexs, eps, debug, maxVertCount);
    verts = std::move(traced.verts);
    addedVertId = std::move(traced.addedVertId);
    if (custom) {
        pointRoot = collideMeshFilter->transform();
        // Markers of an earlier run go first, or the outline would hold every point twice.
        ClearChildren(pointRoot.get());
        for (size_t i = 0; i < verts.size(); ++i) {
            // verts and addedVertId run in parallel, so the marker's name carries the mesh vertex
            // index of its point.
            GameObject* marker = GameObject::Create("point" + std::to_string(addedVertId[i]), pointRoot.get());
            marker->transform()->SetLocalPosition(verts[i]);
            marker->transform()->SetLocalRotation(Quaternion::identity);
        }
        // Replaces the mesh-local points in verts with the markers' world positions.
        GetVerticesFromPoints();
    } else {
        for (Vector3& p : verts) p = MeshPointToWorld(p);
    }
    Debug::Log("外围顶点个数:" + std::to_string(verts.size()));
    init = false;
}

// Places one marker per distinct mesh position without tracing an edge. verts is not touched, so
// GetVerticesFromPoints must run before queries see these markers.
void TableUtil::CreateVerticesFromPoints() {
    if (!collideMeshFilter || !collideMeshFilter->mesh) return;
    const Mesh& mesh = *collideMeshFilter->mesh;
    pointRoot = collideMeshFilter->transform();
    ClearChildren(pointRoot.get());
    for (int id : MeshOutlineTrace::DistinctPositions(mesh.vertices, eps)) {
        GameObject* marker = GameObject::Create("point" + std::to_string(id), pointRoot.get());
        marker->transform()->SetLocalPosition(mesh.vertices[static_cast<size_t>(id)]);
        marker->transform()->SetLocalRotation(Quaternion::identity);
    }
}

// Overwrites verts with every mesh vertex in mesh order, replacing a traced outline, because the
// triangle indices refer to that order.
void TableUtil::GetMeshInfo() {
    if (!collideMeshFilter || !collideMeshFilter->mesh) return;
    const Mesh& mesh = *collideMeshFilter->mesh;
    pointRoot = collideMeshFilter->transform();
    verts.clear();
    for (Vector3 p : mesh.vertices) verts.push_back(MeshPointToWorld(p));
    Debug::Log("Total Verts:" + std::to_string(verts.size()));
    triangles.clear();
    const auto valid = [&](int k) { return k >= 0 && static_cast<size_t>(k) < verts.size(); };
    // Leftover indices that do not make a full triple are ignored: 7 indices give two triangles.
    // Adding to i, not subtracting from the size, keeps the unsigned test right for an empty list.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (!valid(a) || !valid(b) || !valid(c)) continue;  // a broken mesh loses that triangle only
        triangles.emplace_back(verts[static_cast<size_t>(a)], verts[static_cast<size_t>(b)], verts[static_cast<size_t>(c)]);
    }
    Debug::Log("Index Count : " + std::to_string(mesh.triangles.size()));
    init = false;
}

// Reads the outline afresh, so moved markers count. The old child goes before the new one is made,
// or a later lookup by name could find the stale points.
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

// Picks up inset markers moved by hand without recomputing the inset.
void TableUtil::GetEdgePointsScaleInPosition() {
    if (const Transform* scaled = transform()->Find(kScaledPoints)) scaleInVerts = ChildPositions(scaled);
}

// The position is in world space, unlike the outline markers, which are placed in the mesh
// object's local space.
GameObject* TableUtil::AddPoint(Transform* parent, Vector3 position, const std::string& name) {
    GameObject* point = GameObject::Create(name, parent);
    point->transform()->SetPosition(position);
    return point;
}

}  // namespace Billiard
