#pragma once

#include <optional>
#include <vector>

#include "balls/lines/LineCollisionInfo.h"
#include "engine/core/GameObject.h"
#include "flow/scene/SceneObject.h"
#include "physics/table/Cushion.h"
#include "physics/table/EarClipping.h"
#include "physics/table/TableUtil.h"
#include "physics/table/Triangle.h"

namespace Billiard {

// The playing surface of a level: its outline as vertex objects (counter-clockwise seen from
// above, optionally with one clockwise island), its boundary data, its cushion and the two
// aiming-line objects. Cut into triangles at every level start so that random spots can be drawn
// with uniform density. The ear-clipping working lists are inherited from EarClipping.
class Ball;

class Table : public SceneObject, public EarClipping {
public:
    Ref<Cushion> cushion;
    Ref<GameObject> whiteLine;  // the cue ball's aiming line
    Ref<GameObject> ballLine;   // the object ball's line
    std::optional<std::vector<Triangle>> triangles;
    Ref<Transform> holeTrans;
    std::vector<Ref<Transform>> verts;
    std::vector<Ref<Transform>> holeVerts;
    Ref<TableUtil> tableUtil;
    float preAngleToHole = 0.0f;
    std::vector<float> triagleAreas;
    bool init = false;

    // Where new line objects come from (the game scene's templates); set by the game scene.
    struct LineTemplates {
        Ref<GameObject> ballLine;
        Ref<GameObject> whiteLine;
    };
    static LineTemplates& lineTemplates();

    void VisitFields(FieldVisitor& v) override;

    void OnStart() override;
    void Initialize();
    void InitializeAsync();
    void InitTriangles();
    std::optional<Vector3> GetRandomInsidePos() const;
    bool ContainPoint(Vector3 p) override;
    float GetFriction() const;
    void Clear() {}

    // Empty for three or fewer outline objects or a missing one.
    std::vector<Triangle> SpliceTriangles();
    // --- The aiming lines (TableLines.cpp). ShowLine draws both lines for the cue ball and
    // records the prediction on the balls (the cue ball steers its first contact by it);
    // ShowLineOnly draws the aiming line alone.
    std::optional<LineCollisionInfo> ShowLine(Ball* ball, Vector3 dir);
    void ShowLineOnly(Ball* ball, Vector3 dir);
    void HideLine();
    // Tutorial aim snap: once the hit ball's predicted path faces the nearest pocket, the aim
    // locks onto it.
    void CheckBallFaceHole(Ball* collideBall, Vector3 dir);

    // Authoring: the outline objects are the children named "1", "2", ...; the island's are all
    // children of holeTrans, in name order.
    void ReadVertices();

private:
    void AttachLines(bool reuse);
    // The aiming line from the ball along dir, straight or curved, shown.
    std::optional<LineCollisionInfo> DrawAimingLine(Ball* ball, Vector3 dir);
};

}  // namespace Billiard
