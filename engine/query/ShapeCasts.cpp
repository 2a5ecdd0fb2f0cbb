/*
 * Finds the first contact of a swept sphere with another sphere or with a set of flat faces, and
 * answers distance and inside tests on the same shapes. A sweep against faces is split into
 * simpler ones: each face's plane pushed out by the radius, each edge as a cylinder and each
 * corner as a sphere of radius zero, with the nearest contact winning. The sweeps rely on a unit
 * direction, since their parameter t is returned as a distance.
 */
#include "engine/query/ShapeCasts.h"

#include <cmath>
#include <limits>

void FaceSet::AddFace(const Vector3* corners, int count) {
    if (count < 3) return;
    Face f;
    f.first = (int)points.size();
    f.count = count;
    for (int i = 0; i < count; ++i) points.push_back(corners[i]);
    // Clockwise from outside in a left-handed frame: (b - a) x (c - a) points outwards. Newell's
    // sum keeps this right for non-convex outlines too.
    Vector3 n;
    // The unit square (0,0,0), (0,0,1), (1,0,1), (1,0,0) is clockwise seen from above: only its
    // third edge adds to the sum, giving n = (0, 2, 0), which points up. The length is twice the
    // area, hence the normalizing below.
    for (int i = 0; i < count; ++i) {
        const Vector3& p = corners[i];
        const Vector3& q = corners[(i + 1) % count];
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    f.normal = n.normalized();
    faces.push_back(f);
}

// Turns the normals only and leaves the corner order alone. InsideFace still works afterwards,
// because a mirrored second axis does not change an even-odd count.
void FaceSet::FlipNormals() {
    for (Face& f : faces) f.normal = -f.normal;
}

namespace ShapeCasts {

namespace {

// The face polygon in a 2D basis of its own plane, and whether a point of that plane lies inside.
bool InsideFace(const FaceSet& shape, const FaceSet::Face& f, Vector3 p) {
    const Vector3 origin = shape.points[f.first];
    Vector3 u = (shape.points[f.first + 1] - origin).normalized();
    // The first edge supplies the 2D axis, so a face whose first two corners coincide contains no
    // point.
    if (u.sqrMagnitude() == 0) return false;
    const Vector3 w = Vector3::Cross(f.normal, u);
    const float px = Vector3::Dot(p - origin, u), py = Vector3::Dot(p - origin, w);
    bool inside = false;
    for (int i = 0, j = f.count - 1; i < f.count; j = i++) {
        const Vector3 a = shape.points[f.first + i] - origin, b = shape.points[f.first + j] - origin;
        const float ax = Vector3::Dot(a, u), ay = Vector3::Dot(a, w);
        const float bx = Vector3::Dot(b, u), by = Vector3::Dot(b, w);
        if ((ay > py) != (by > py) && px < (bx - ax) * (py - ay) / (by - ay) + ax) inside = !inside;
    }
    return inside;
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    if (len2 == 0) return a;
    float t = Vector3::Dot(p - a, ab) / len2;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + ab * t;
}

// Sphere of radius r from origin along dir against the edge a-b (a capsule without its caps).
std::optional<CastContact> SweepVsEdge(Vector3 origin, Vector3 dir, float r, Vector3 a, Vector3 b) {
    const Vector3 axis = b - a;
    const float len = axis.magnitude();
    if (len < 1e-7f) return std::nullopt;
    const Vector3 d = axis / len;
    const Vector3 m = origin - a;
    const float md = Vector3::Dot(m, d), nd = Vector3::Dot(dir, d);
    // Setting the distance from the moving centre to the edge's line equal to r gives qa*t^2 +
    // 2*qb*t + qc = 0. The factor 2 is kept out of qb, so the root below needs no 4 or 2.
    const float qa = 1 - nd * nd;
    if (qa < 1e-9f) return std::nullopt;  // parallel: the end spheres decide
    const float qb = Vector3::Dot(m, dir) - md * nd;
    const float qc = m.sqrMagnitude() - md * md - r * r;
    const float disc = qb * qb - qa * qc;
    if (disc < 0) return std::nullopt;
    const float t = (-qb - std::sqrt(disc)) / qa;
    // The smaller root is where the sphere first touches the line; a negative one lies behind the
    // start.
    if (t < 0) return std::nullopt;
    const float s = md + t * nd;
    // A touch beyond either end of the edge belongs to the corner spheres, which the caller sweeps
    // separately.
    if (s < 0 || s > len) return std::nullopt;
    const Vector3 onAxis = a + d * s;
    const Vector3 centre = origin + dir * t;
    return CastContact{t, onAxis, (centre - onAxis).normalized()};
}

}  // namespace

// Shrinks the moving sphere to a point and grows the target to r + radius. Head-on from 5 away
// with both radii 1: b = -5, c = 25 - 4 = 21, disc = 4, so t = 5 - 2 = 3.
std::optional<CastContact> SweepSphereVsSphere(Vector3 origin, Vector3 dir, float r, float maxDistance,
                                               Vector3 centre, float radius) {
    const float reach = r + radius;
    const Vector3 m = origin - centre;
    const float b = Vector3::Dot(m, dir);
    const float c = m.sqrMagnitude() - reach * reach;
    if (b > 0 && c > 0) return std::nullopt;  // outside and moving away
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    // A start that already overlaps has a negative root and is reported as a contact at distance
    // 0.
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return std::nullopt;
    const Vector3 hitCentre = origin + dir * t;
    Vector3 normal = (hitCentre - centre).normalized();
    // With both centres in the same place there is no direction between them, so the normal faces
    // back along the sweep.
    if (normal.sqrMagnitude() == 0) normal = -dir;
    return CastContact{t, centre + normal * radius, normal};
}

std::optional<CastContact> SweepSphereVsFaces(Vector3 origin, Vector3 dir, float r, float maxDistance,
                                              const FaceSet& shape) {
    std::optional<CastContact> best;
    auto consider = [&](const std::optional<CastContact>& c) {
        if (c && c->distance <= maxDistance && (!best || c->distance < best->distance)) best = c;
    };
    for (const FaceSet::Face& f : shape.faces) {
        const Vector3 p0 = shape.points[f.first];
        const float approach = Vector3::Dot(f.normal, dir);
        // Only faces turned against the motion can be entered; this also keeps the division below
        // away from zero.
        if (approach < 0) {
            // The sphere touches the face's plane when its centre is r in front of it.
            const float t = (r - Vector3::Dot(f.normal, origin - p0)) / approach;
            if (t >= 0) {
                // The touched point is the sphere's centre at contact moved back by r along the
                // normal. With r = 0.5 and a centre 2 in front, moving straight in, t = (0.5 - 2)
                // / -1 = 1.5.
                const Vector3 touch = origin + dir * t - f.normal * r;
                if (InsideFace(shape, f, touch)) consider(CastContact{t, touch, f.normal});
            }
        }
        // A ray has no width to catch an edge or corner with, so the face test alone decides.
        if (r <= 0) continue;
        for (int i = 0; i < f.count; ++i) {
            const Vector3 a = shape.points[f.first + i], b = shape.points[f.first + (i + 1) % f.count];
            consider(SweepVsEdge(origin, dir, r, a, b));
            if (auto c = SweepSphereVsSphere(origin, dir, r, maxDistance, a, 0)) consider(c);
        }
    }
    return best;
}

// Returns infinity when there are no faces.
float DistanceToFaces(Vector3 point, const FaceSet& shape) {
    float best = std::numeric_limits<float>::infinity();
    for (const FaceSet::Face& f : shape.faces) {
        const float planeDistance = Vector3::Dot(f.normal, point - shape.points[f.first]);
        const Vector3 onPlane = point - f.normal * planeDistance;
        if (InsideFace(shape, f, onPlane)) {
            best = std::min(best, std::fabs(planeDistance));
            continue;
        }
        // The projection missed the face, so its nearest point lies on the border.
        for (int i = 0; i < f.count; ++i) {
            const Vector3 a = shape.points[f.first + i], b = shape.points[f.first + (i + 1) % f.count];
            best = std::min(best, (point - ClosestOnSegment(point, a, b)).magnitude());
        }
    }
    return best;
}

bool PointInPolygonXZ(float x, float z, const std::vector<Vector3>& outline) {
    bool inside = false;
    const size_t n = outline.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector3& a = outline[i];
        const Vector3& b = outline[j];
        if ((a.z > z) != (b.z > z) && x < (b.x - a.x) * (z - a.z) / (b.z - a.z) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace ShapeCasts
