/*
 * Builds triangle meshes whose outer edge is known in advance and checks that the trace returns
 * that edge. Meshes come from ear clipping a polygon, from a generated strip, or from hand-written
 * triangles with duplicated corners. Results are compared as loops, since neither the starting
 * vertex nor the direction is fixed. The captured log is checked as well, for the warning that
 * ends a trace and for the vertex counts before and after merging.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "physics/table/EarClipping.h"
#include "physics/table/MeshOutlineTrace.h"
#include "tests/game/physics/table/Shapes.h"
#include "tests/support/LogCapture.h"

using Billiard::EarClipping;
using Billiard::MeshOutlineTrace;
using shapes::P;

namespace {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

// Triangles come back as positions, so each corner is looked up in the outline to recover its
// index. This needs distinct outline points and corners copied unchanged: a repeated point would
// resolve to its first copy, and a missing one to an index past the end. The outline also needs
// more than three points, because Splice returns no triangles for fewer.
Mesh MeshOf(const std::vector<Vector3>& outline) {
    Mesh m{outline, {}};
    EarClipping clip;
    for (const auto& t : clip.Splice(outline, {})) {
        for (Vector3 corner : {t.a(), t.b(), t.c()}) {
            const auto it = std::find(outline.begin(), outline.end(), corner);
            m.indices.push_back(static_cast<int>(it - outline.begin()));
        }
    }
    return m;
}

// A long strip with points every `step` along its bottom and top, cut into quads of two
// triangles; its outline runs along the bottom, then back along the top.
Mesh Strip(int quads, float step, float height, std::vector<Vector3>* outline) {
    Mesh m;
    for (int i = 0; i <= quads; ++i) m.vertices.push_back(P(i * step, 0));
    for (int i = 0; i <= quads; ++i) m.vertices.push_back(P(i * step, height));
    const int top = quads + 1;
    for (int i = 0; i < quads; ++i) {
        // Bottom vertices are numbered from 0 and top ones from `top`, so they share a column when
        // they differ by `top`. With 8 quads top is 9, and the first quad becomes 0, 1, 10 and 0,
        // 10, 9.
        m.indices.insert(m.indices.end(), {i, i + 1, top + i + 1, i, top + i + 1, top + i});
    }
    outline->assign(m.vertices.begin(), m.vertices.begin() + top);
    // The top row is appended from right to left, so the outline continues from the last bottom
    // point without jumping back across the strip.
    outline->insert(outline->end(), m.vertices.rbegin(), m.vertices.rbegin() + top);
    return m;
}

// Same cyclic sequence, in either direction.
bool SameLoop(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    if (a.size() != b.size() || a.empty()) return false;
    // Aligns the loops on the first match of a[0], so that point must occur only once in b.
    const auto start = std::find(b.begin(), b.end(), a[0]);
    if (start == b.end()) return false;
    const size_t s = static_cast<size_t>(start - b.begin()), n = a.size();
    bool forward = true, backward = true;
    for (size_t i = 0; i < n; ++i) {
        forward = forward && a[i] == b[(s + i) % n];
        // Adding n before subtracting keeps the unsigned index from wrapping below zero. With n =
        // 4 and s = 1, the backward walk visits 1, 0, 3, 2.
        backward = backward && a[i] == b[(s + n - i) % n];
    }
    return forward || backward;
}

}  // namespace

TEST(MeshOutlineTrace, FollowsTheOuterEdgeBackToItsStart) {
    std::vector<Vector3> strip;
    // Braced initialisers are evaluated left to right, so Strip fills `strip` before the same pair
    // copies it.
    const std::vector<std::pair<Mesh, std::vector<Vector3>>> cases = {
        {MeshOf(shapes::Rect(0, 0, 2.54f, 1.27f)), shapes::Rect(0, 0, 2.54f, 1.27f)},
        {MeshOf(shapes::Regular(6, 1.0f)), shapes::Regular(6, 1.0f)},
        {Strip(8, 0.25f, 1.0f, &strip), strip},
    };
    for (const auto& [mesh, outline] : cases) {
        LogCapture log;
        const auto r = MeshOutlineTrace::Trace(mesh.vertices, mesh.indices, 1e-6f, false, 10);
        EXPECT_TRUE(SameLoop(r.verts, outline)) << outline.size();
        // Ids and positions run in parallel, so the last id names the vertex where the trace found
        // no further neighbour.
        ASSERT_EQ(r.addedVertId.size(), r.verts.size());
        // Nothing is left once the loop is closed.
        EXPECT_EQ(log.Messages(LogType::Warning),
                  std::vector<std::string>{"Miss Next:" + std::to_string(r.addedVertId.back())});
    }
}

TEST(MeshOutlineTrace, VerticesCloserThanEpsAreOnePosition) {
    // Two triangles with their own copies of the shared corners, one copy nudged by less than eps.
    const std::vector<Vector3> vertices = {P(0, 0), P(2, 0), P(2, 1), P(0, 0), {2, 0, 1 + 5e-7f}, P(0, 1)};
    // The triangles meet along the diagonal from (0, 0) to (2, 1) but share no index. Only once
    // the copies are merged, six vertices down to four, does that diagonal become an inner edge
    // that the outline skips.
    const std::vector<int> indices = {0, 2, 1, 3, 5, 4};
    LogCapture log;
    const auto r = MeshOutlineTrace::Trace(vertices, indices, 1e-6f, false, 10);
    EXPECT_TRUE(log.AnyContains("Total Verts:6"));
    EXPECT_TRUE(log.AnyContains("顶点个数:4"));
    EXPECT_TRUE(SameLoop(r.verts, shapes::Rect(0, 0, 2, 1)));
}

TEST(MeshOutlineTrace, DebugTraceStopsAtMaxVertCount) {
    std::vector<Vector3> outline;
    const Mesh mesh = Strip(8, 0.25f, 1.0f, &outline);
    LogCapture log;
    // The strip's outline has 18 points, 9 along each side. The limit of 10 cuts the trace short
    // only with the debug flag set; the same limit without it yields all 18.
    EXPECT_EQ(MeshOutlineTrace::Trace(mesh.vertices, mesh.indices, 1e-6f, true, 10).verts.size(), 10u);
    EXPECT_EQ(MeshOutlineTrace::Trace(mesh.vertices, mesh.indices, 1e-6f, false, 10).verts.size(), outline.size());
}
