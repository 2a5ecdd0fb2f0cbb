/*
 * Checks how TableUtil fills its boundary lists from marker objects or a collision mesh, and how
 * those lists answer questions about a ball. The fixture builds the markers, but the lists stay
 * empty until a test calls a reading function, or Init on a custom table. From then on ContainBall
 * names the area and GetCollideTableInfo finds where a path crosses the matching boundary. The
 * later tests run the commands that write markers, some of them twice, since a repeat must replace
 * the earlier markers and not add to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "physics/table/TableGeometry.h"
#include "physics/table/TableUtil.h"
#include "tests/game/physics/table/Shapes.h"
#include "tests/game/support/SceneFixture.h"

using namespace Billiard;
using shapes::P;

namespace {

// A 2 x 1 table with one square island, its lists read from marker objects.
class TableUtilTest : public SceneTest {
protected:
    // Leaves util->custom at its default, so creating the fixture reads nothing. The table stands
    // at the origin, so marker positions are the same in local and world space.
    void SetUp() override {
        SceneTest::SetUp();
        table = Make("IslandTable");
        util = table->AddComponent<TableUtil>();
        util->pointRoot = Markers("Points", shapes::Rect(0, 0, 2, 1));
        util->holePointRoot = Markers("Hole", shapes::Clockwise(shapes::Rect(0.9f, 0.4f, 1.1f, 0.6f)));
        Markers("ScaledPoints", shapes::Rect(0.043f, 0.043f, 2 - 0.043f, 1 - 0.043f));
    }
    // Child order is the corner order, as all markers share the name "CP". The points therefore
    // have to be passed in loop order.
    Transform* Markers(const std::string& name, const std::vector<Vector3>& points) {
        Transform* root = Make(name, {}, table->transform())->transform();
        for (Vector3 p : points) Make("CP", p, root);
        return root;
    }

    GameObject* table = nullptr;
    TableUtil* util = nullptr;
};

}  // namespace

TEST_F(TableUtilTest, ReadsItsListsFromMarkersAndGrowsTheIsland) {
    util->GetVerticesFromPoints();
    EXPECT_EQ(util->verts.size(), 4u);
    EXPECT_EQ(util->holePoints.size(), 4u);
    EXPECT_EQ(util->scaleInVerts.size(), 4u);
    ASSERT_EQ(util->scaleOutHolePoints.size(), 4u);
    // The grown corners must lie outside the original island; had it shrunk, they would be inside.
    for (Vector3 p : util->scaleOutHolePoints) EXPECT_FALSE(util->InPolygon(p, util->holePoints));

    // Without a "Hole" child the grown island is left as it was.
    Object::DestroyImmediate(util->holePointRoot->gameObject());
    // Emptied first, so that a call that changes nothing can be told from one that fills the list
    // again.
    util->scaleOutHolePoints.clear();
    util->GetHolePointsScaleOut();
    EXPECT_TRUE(util->scaleOutHolePoints.empty());
}

TEST_F(TableUtilTest, CustomTablesRebuildTheirListsAtInit) {
    util->Init();
    EXPECT_TRUE(util->verts.empty());
    util->custom = true;
    util->Init();
    EXPECT_EQ(util->verts.size(), 4u);
}

TEST_F(TableUtilTest, ContainBallReportsTheIslandOnlyWhenThereIsOne) {
    util->GetVerticesFromPoints();
    const float r = 0.043f;
    EXPECT_EQ(util->ContainBall(r, P(0.5f, 0.5f)), InTableArea::OnTable);
    // The island's left edge is at x = 0.9. A ball at 0.88 is 0.02 away, less than its radius of
    // 0.043, so it touches although its centre is outside.
    EXPECT_EQ(util->ContainBall(r, P(0.88f, 0.5f)), InTableArea::InHole);
    EXPECT_EQ(util->ContainBall(r, P(2.1f, 0.5f)), InTableArea::OutTable);
    // The island lists are still filled here; the missing root alone makes the table count as
    // having no island.
    util->holePointRoot = nullptr;
    EXPECT_EQ(util->ContainBall(r, P(0.88f, 0.5f)), InTableArea::OnTable);
}

TEST_F(TableUtilTest, PathsCrossTheBoundaryThatMattersForTheirArea) {
    util->GetVerticesFromPoints();
    EXPECT_FALSE(util->GetCollideTableInfo(P(1.5f, 0.5f), P(1.6f, 0.5f), InTableArea::OnTable));

    // The path meets the inset line at 2 - 0.043 = 1.957, before the cushion itself at 2. That is
    // where the ball's centre is when its rim touches.
    const auto wall = util->GetCollideTableInfo(P(1.9f, 0.5f), P(2.0f, 0.5f), InTableArea::OutTable);
    ASSERT_TRUE(wall);
    EXPECT_NEAR(wall->point.x, 2 - 0.043f, 1e-5f);
    EXPECT_NEAR(wall->point.z, 0.5f, 1e-5f);
    // Only the axis is checked; the sign of the normal is left open.
    EXPECT_NEAR(std::fabs(wall->normal.x), 1.0f, 1e-5f);

    // For InHole the grown island is the boundary. The path from 0.7 to 0.9 crosses it at 0.9 -
    // 0.043 = 0.857.
    const auto island = util->GetCollideTableInfo(P(0.7f, 0.5f), P(0.9f, 0.5f), InTableArea::InHole);
    ASSERT_TRUE(island);
    EXPECT_NEAR(island->point.x, 0.9f - 0.043f, 1e-5f);
    EXPECT_NEAR(std::fabs(island->normal.x), 1.0f, 1e-5f);

    // With no inset line there is nothing to cross, and the call has to return empty even for a
    // path that leaves the table.
    util->scaleInVerts.clear();
    EXPECT_FALSE(util->GetCollideTableInfo(P(1.9f, 0.5f), P(2.1f, 0.5f), InTableArea::OutTable));
}

TEST_F(TableUtilTest, InsetCommandReplacesItsMarkers) {
    for (int run = 0; run < 2; ++run) {
        util->GetEdgePointsScaleIn();
        Frame();
    }
    int scaledRoots = 0;
    // Each comparison adds 1 or 0. A second root would mean that the repeated run, or the
    // fixture's own markers, had not been replaced.
    for (Transform* child : table->transform()->children()) scaledRoots += child->gameObject()->name() == "ScaledPoints";
    EXPECT_EQ(scaledRoots, 1);
    const Transform* scaled = table->transform()->Find("ScaledPoints");
    ASSERT_EQ(scaled->childCount(), 4);
    EXPECT_EQ(scaled->GetChild(0)->gameObject()->name(), "CP");
    // Nothing in this test filled verts, so the command must have read the outline markers itself
    // before insetting them.
    const auto expected = TableGeometry::ScaleIn(util->verts, util->scaleInDis, util->eps);
    ASSERT_EQ(util->scaleInVerts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(util->scaleInVerts[i], expected[i]);
        EXPECT_EQ(scaled->GetChild(static_cast<int>(i))->position(), expected[i]);
    }
    // Emptied to show that the following call restores the list from the markers just written.
    util->scaleInVerts.clear();
    util->GetEdgePointsScaleInPosition();
    EXPECT_EQ(util->scaleInVerts.size(), 4u);
}

namespace {

// The collision mesh of a 2 x 1 table: two triangles, the shared corners duplicated.
std::shared_ptr<Mesh> TwoTriangles() {
    auto mesh = std::make_shared<Mesh>();
    // Entries 3 and 5 repeat 0 and 1, so the diagonal is shared by position but not by index.
    // Tracing has to match positions, or it would take the diagonal for an outer edge.
    mesh->vertices = {P(0, 0), P(2, 1), P(2, 0), P(0, 0), P(0, 1), P(2, 1)};
    mesh->triangles = {0, 1, 2, 3, 4, 5};
    return mesh;
}

std::vector<std::string> ChildNames(const Transform* t) {
    std::vector<std::string> out;
    for (const Transform* c : t->children()) out.push_back(c->gameObject()->name());
    return out;
}

}  // namespace

TEST_F(TableUtilTest, TracedOutlineBecomesMarkersOnceHoweverOftenItRuns) {
    // The shift of 0.5 makes local and world positions differ, so verts[0] shows which of them was
    // stored.
    GameObject* meshObject = Make("CollideMesh", {0.5f, 0, 0}, table->transform());
    util->collideMeshFilter = meshObject->AddComponent<MeshFilter>();
    util->collideMeshFilter->mesh = TwoTriangles();
    util->custom = true;
    for (int run = 0; run < 2; ++run) {
        // Cleared before each run, so the vertex count found below comes from the second run.
        log.Clear();
        util->GetEdgePoints();
    }
    EXPECT_TRUE(log.AnyContains("外围顶点个数:4"));
    EXPECT_EQ(util->pointRoot.get(), meshObject->transform());
    EXPECT_EQ(util->addedVertId.size(), 4u);
    // Still four after two runs; markers that piled up would make eight.
    ASSERT_EQ(meshObject->transform()->childCount(), 4);
    // A marker's name carries the index of its mesh vertex, which ties it to addedVertId.
    EXPECT_EQ(ChildNames(meshObject->transform())[0], "point" + std::to_string(util->addedVertId[0]));
    // Read back from the markers: in world space, in trace order.
    ASSERT_EQ(util->verts.size(), 4u);
    EXPECT_EQ(util->verts[0], P(0.5f, 0));
    EXPECT_NEAR(std::fabs(TableGeometry::SignedArea(util->verts)), 2.0f, 1e-4f);
}

TEST_F(TableUtilTest, MeshPointsFollowTheMeshObjectsScaleTurnAndParent) {
    GameObject* parent = Make("Frame", {1, 0, 1}, table->transform());
    GameObject* meshObject = Make("CollideMesh", {}, parent->transform());
    meshObject->transform()->SetLocalScale(Vector3(2, 1, 2));
    meshObject->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    util->collideMeshFilter = meshObject->AddComponent<MeshFilter>();
    util->collideMeshFilter->mesh = TwoTriangles();

    util->GetEdgePoints();
    ASSERT_EQ(util->verts.size(), 4u);
    // (2, 0, 1) scaled to (4, 0, 2), turned by 90 degrees to (2, 0, -4), moved by (1, 0, 1).
    EXPECT_NE(std::find(util->verts.begin(), util->verts.end(), Vector3(3, 0, -3)), util->verts.end());

    log.Clear();
    // Loads the raw mesh, so verts now holds all six entries with the repeated corners, where the
    // traced outline had four.
    util->GetMeshInfo();
    EXPECT_EQ(util->verts.size(), 6u);
    EXPECT_EQ(util->triangles.size(), 2u);
    EXPECT_NEAR(util->triangles[0].GetArea(), 4.0f, 1e-4f);  // 2 x 1 scaled by 2 x 2, halved
    EXPECT_EQ(log.Messages(LogType::Log), (std::vector<std::string>{"Total Verts:6", "Index Count : 6"}));
}

TEST_F(TableUtilTest, VertexMarkersReplaceTheMeshObjectsChildren) {
    GameObject* meshObject = Make("CollideMesh", {}, table->transform());
    Make("old", {}, meshObject->transform());
    util->collideMeshFilter = meshObject->AddComponent<MeshFilter>();
    util->collideMeshFilter->mesh = TwoTriangles();
    util->CreateVerticesFromPoints();
    // The old child is gone. Numbers 3 and 5 are absent because those vertices repeat 0 and 1,
    // while the rest keep their mesh index instead of being renumbered.
    EXPECT_EQ(ChildNames(meshObject->transform()), (std::vector<std::string>{"point0", "point1", "point2", "point4"}));
}
