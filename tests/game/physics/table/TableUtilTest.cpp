#include <gtest/gtest.h>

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
    void SetUp() override {
        SceneTest::SetUp();
        table = Make("IslandTable");
        util = table->AddComponent<TableUtil>();
        util->pointRoot = Markers("Points", shapes::Rect(0, 0, 2, 1));
        util->holePointRoot = Markers("Hole", shapes::Clockwise(shapes::Rect(0.9f, 0.4f, 1.1f, 0.6f)));
        Markers("ScaledPoints", shapes::Rect(0.043f, 0.043f, 2 - 0.043f, 1 - 0.043f));
    }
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
    for (Vector3 p : util->scaleOutHolePoints) EXPECT_FALSE(util->InPolygon(p, util->holePoints));

    // Without a "Hole" child the grown island is left as it was.
    Object::DestroyImmediate(util->holePointRoot->gameObject());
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
    EXPECT_EQ(util->ContainBall(r, P(0.88f, 0.5f)), InTableArea::InHole);
    EXPECT_EQ(util->ContainBall(r, P(2.1f, 0.5f)), InTableArea::OutTable);
    util->holePointRoot = nullptr;
    EXPECT_EQ(util->ContainBall(r, P(0.88f, 0.5f)), InTableArea::OnTable);
}

TEST_F(TableUtilTest, InsetCommandReplacesItsMarkers) {
    for (int run = 0; run < 2; ++run) {
        util->GetEdgePointsScaleIn();
        Frame();
    }
    int scaledRoots = 0;
    for (Transform* child : table->transform()->children()) scaledRoots += child->gameObject()->name() == "ScaledPoints";
    EXPECT_EQ(scaledRoots, 1);
    const Transform* scaled = table->transform()->Find("ScaledPoints");
    ASSERT_EQ(scaled->childCount(), 4);
    EXPECT_EQ(scaled->GetChild(0)->gameObject()->name(), "CP");
    const auto expected = TableGeometry::ScaleIn(util->verts, util->scaleInDis, util->eps);
    ASSERT_EQ(util->scaleInVerts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(util->scaleInVerts[i], expected[i]);
        EXPECT_EQ(scaled->GetChild(static_cast<int>(i))->position(), expected[i]);
    }
    util->scaleInVerts.clear();
    util->GetEdgePointsScaleInPosition();
    EXPECT_EQ(util->scaleInVerts.size(), 4u);
}
