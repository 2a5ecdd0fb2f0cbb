#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "balls/lines/BallLine.h"
#include "balls/lines/Line.h"
#include "balls/lines/LineCollisionInfo.h"
#include "engine/math/Vector2.h"
#include "engine/query/Physics.h"

class Mesh;
class MeshFilter;

// The cue ball's predicted path while the player aims, and what it reaches first. The straight
// form is one sphere cast with a strip and a ghost ball scaled to it. The curved form (a cue ball
// struck off-centre) follows a quadratic Bezier curve bent by the kick point, continues along the
// circle through its last samples, sweeps the ball along it in short steps and draws a ribbon mesh
// through the samples. Either can add the cue ball's bounce after the contact.
class WhiteLine : public Line {
    EVENT_LISTENER(WhiteLine, Line) {}

    float ballOffset = 0.043f;  // the ghost ball stands this far short of the contact distance
    float lineSize = 0.084521f; // strip length at local scale 1
    float ballSize = 0.09f;     // the strip ends half of this before the contact
    float lineGap = 0.02f;      // sampling step of the curved path
    std::shared_ptr<Mesh> lineMesh;
    Ref<GameObject> lineObj;  // the ribbon "cLine", made on first use
    Ref<MeshFilter> lineMeshFilter;
    float lineWidth = 0.084521f;
    std::vector<Vector3> lineVertices;
    std::vector<Vector2> lineUVs;
    std::vector<int> lineIndexs;
    Ref<Billiard::BallLine> collideLine;  // the bounce preview
    std::vector<Vector3> lineCenterPoints;  // curve samples, relative to the line's position

    // Curve geometry; every point is relative to the line's position.
    std::vector<float> distanceAtTime;  // arc length at i / PTcount, PTcount + 1 entries
    Vector3 bcp1, bcp2, bcp3;           // Bezier control points (bcp1 stays zero)
    int PTcount = 1000;
    float bezierLength = 0.0f;
    float k1 = 0.0f, k2 = 0.0f;          // slopes of the bisectors that meet at the circle's centre
    Vector3 bezierPO;                    // continuation circle: centre and radius
    float bezierR = 0.0f;
    Vector3 bezierExtendPO, bezierExtendDir;  // straight continuation: start and unit direction
    float gapRadSign = 1.0f;             // direction of travel round the circle
    float bezierExtendRad = 0.0f;        // polar angle of the last sample about the centre, radians
    bool isCurveChange = true;           // the continuation must be recomputed
    bool isCurveStraight = false;

    void VisitFields(FieldVisitor& v) override;

    void Init() {}
    std::optional<Billiard::LineCollisionInfo> SetStraightView(Vector3 origin, Vector3 dir);
    std::optional<Billiard::LineCollisionInfo> SetCurveView(Vector3 origin, Vector3 dir);
    void Show();
    void Hide();
    // The curved sampling along `forward` without drawing (the tutorial's aim assist).
    std::optional<Billiard::LineCollisionInfo> GetCollisionBallInfo(Vector3 forward);

    // --- The curve, exposed for its tests.
    void GetControlPoint(Vector3 forward);
    void BuildDistanceTable();
    Vector3 BezierPoint(float t) const;
    Vector3 GetPositionAtDistance(float L, Vector3 forward);
    // Adds the sample at distance L; the hit when the sweep from the last sample meets something.
    // `casts` holds the table as it stands for this update.
    std::optional<RaycastHit> AddLinePointAt(float L, Vector3 forward, const CastBatch& casts);
    void AddLineVertices();

private:
    std::optional<Billiard::LineCollisionInfo> UpdateStraightLine();
    std::optional<Billiard::LineCollisionInfo> UpdateCurveLine();
    // Samples along the curve until the first contact (at most 1000 samples).
    std::optional<RaycastHit> SampleCurve(Vector3 forward);
    void MakeCurveContinuation();
    void EnsureRibbon();
    void ShowCollideBounceLine(Vector3 p, Vector3 c, const RaycastHit& hit);
    void HideCollideLine();
    void PlaceAt(Vector3 origin, Vector3 dir);
    static std::optional<Billiard::LineCollisionInfo> BallHitInfo(const RaycastHit& hit);
};
