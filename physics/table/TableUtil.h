#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "physics/solver/CollisionInfo.h"
#include "physics/table/InTableArea.h"
#include "physics/table/Triangle.h"

namespace Billiard {

class Ball;

// The table's boundary as point lists in the X-Z plane: the outline, the inset line that ball
// centres meet ("ScaledPoints"), and an optional island ("hole" in these names) with its outline
// grown by one ball radius. Answers where a ball centre lies and where a path crosses the
// boundary that matters there.
class TableUtil : public MonoBehaviour {
public:
    Ref<MeshFilter> collideMeshFilter;  // the collision surface the outline is traced from
    int maxVertCount = 10;
    bool debug = false;
    Ref<Transform> pointRoot;
    bool custom = false;
    Ref<Transform> holePointRoot;
    std::vector<Vector3> holePoints;
    std::vector<Vector3> scaleOutHolePoints;
    std::vector<Triangle> triangles;
    std::vector<Vector3> verts;
    std::vector<int> indexs;
    std::vector<int> addedVertId;
    bool init = false;
    float eps = 1e-6f;
    float scaleInDis = 0.043f;
    std::vector<Vector3> scaleInVerts;

    void VisitFields(FieldVisitor& v) override;

    void Init();
    void GetVerticesFromPoints();
    void GetHolePointsScaleOut();

    // Where a ball of `radius` with its centre at p lies.
    InTableArea ContainBall(float radius, Vector3 p) const;
    InTableArea ContainBall(const Ball& ball, Vector3 p) const;
    // At the ball object's present position.
    InTableArea ContainBall(const Ball& ball) const;
    bool InsidePolygon(Vector3 p) const;
    bool InPolygon(Vector3 p) const;
    bool InPolygon(Vector3 p, const std::vector<Vector3>& points) const;
    bool ContactOrInPolygon(const std::vector<Vector3>& points, Vector3 p, float r) const;
    bool ContainPoint(Vector3 p) const { return InPolygon(p); }
    // The first crossing of from -> to with the boundary that matters for `area`.
    std::optional<CollisionInfo> GetCollideTableInfo(Vector3 from, Vector3 to, InTableArea area) const;

    bool OnSegment(Vector3 p1, Vector3 p2, Vector3 p) const;
    int dcmp(float x) const;
    static float Vector2Cross(Vector2 a, Vector2 b);

    // Authoring.
    void GetEdgePoints();
    void CreateVerticesFromPoints();
    void GetMeshInfo();
    void GetEdgePointsScaleIn();
    void GetEdgePointsScaleInPosition();
    static GameObject* AddPoint(Transform* parent, Vector3 position, const std::string& name);

private:
    std::vector<Vector3> ChildPositions(const Transform* root) const;
    // The mesh's point as the authoring commands place it: scaled and turned by the mesh object,
    // moved by its parent.
    Vector3 MeshPointToWorld(Vector3 p) const;
    static void ClearChildren(Transform* root);
};

}  // namespace Billiard
