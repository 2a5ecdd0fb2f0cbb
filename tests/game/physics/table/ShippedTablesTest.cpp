// Every table the game ships is consistent: its boundary lists rebuild from its collision mesh and
// markers exactly as stored, the inset line keeps one ball radius from the cushions, the
// triangulation covers the cloth, the pockets sit on the inset line and open into the table, and
// the island is grown outwards.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/LayerMask.h"
#include "engine/query/Collider.h"
#include "physics/pockets/Hole.h"
#include "physics/table/Table.h"
#include "physics/table/TableAuthoring.h"
#include "physics/table/TableGeometry.h"
#include "physics/table/Wall.h"
#include "tests/game/support/SceneFixture.h"

using namespace Billiard;

namespace {

namespace fs = std::filesystem;

// The prefabs' scaleInDis is compared with this value by plain equality further down, so the two
// must hold the same float.
constexpr float kBallRadius = 0.043f;
// Slack in world units for measured distances, about 0.2 percent of the ball radius.
constexpr float kTol = 1e-4f;

// Flat distance from p to the segment a-b.
float SegmentDistance(Vector3 a, Vector3 b, Vector3 p) {
    // Heights are dropped here, so a marker raised above the cloth measures the same as one lying
    // on it.
    const Vector3 ab(b.x - a.x, 0, b.z - a.z), ap(p.x - a.x, 0, p.z - a.z);
    // Clamping keeps the nearest point between the ends. With a = (0, 0), b = (2, 0) and p = (3,
    // 0), t is 1.5, becomes 1, and the distance is 1 instead of 0. The ends must differ, since
    // equal ones would divide by zero.
    const float t = Mathf::Clamp01(Vector3::Dot(ap, ab) / Vector3::Dot(ab, ab));
    return (ap - ab * t).magnitude();
}

// Takes the smallest distance over all edges of the closed loop; the modulo adds the edge from the
// last corner back to the first. An empty loop yields 1e9, which passes a lower bound but fails an
// upper one.
float BoundaryDistance(const std::vector<Vector3>& loop, Vector3 p) {
    float best = 1e9f;
    for (size_t i = 0; i < loop.size(); ++i) best = std::min(best, SegmentDistance(loop[i], loop[(i + 1) % loop.size()], p));
    return best;
}

// Order and starting corner count too: the same outline begun at another corner is reported as
// different. A size mismatch leaves just this helper, so the caller goes on to its next list.
void ExpectSameLoop(const std::vector<Vector3>& got, const std::vector<Vector3>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << what << " " << i;
}

// Every moved edge runs one radius from its own edge, on the right side, and no corner comes
// nearer than that to the loop (mitred corners reach farther out).
void ExpectOffsetByOneRadius(const std::vector<Vector3>& loop, const std::vector<Vector3>& moved, bool inside, float eps) {
    // The loop below pairs moved[i] with loop[i] by index, so unequal sizes must stop here.
    ASSERT_EQ(moved.size(), loop.size());
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        // The inset expects true for its corners, the grown island false; distance alone could not
        // tell the two sides apart.
        EXPECT_EQ(TableGeometry::InPolygon(moved[i], loop, eps), inside) << i;
        EXPECT_GT(BoundaryDistance(loop, moved[i]), kBallRadius - kTol) << i;
        // The middle of the moved edge is measured because it lies beside the original edge. An
        // end on a mitred corner may lie past that edge, where the distance runs to the corner and
        // exceeds one radius.
        const Vector3 mid = (moved[i] + moved[(i + 1) % n]) * 0.5f;
        EXPECT_NEAR(SegmentDistance(loop[i], loop[(i + 1) % n], mid), kBallRadius, kTol) << i;
    }
}

// Lists the tables from the resource directory itself, so a newly added prefab is picked up by the
// tests below without editing them.
std::vector<std::string> ShippedTables() {
    std::vector<std::string> paths;
    const fs::path root = fs::path(BILLIARDS_RESOURCE_BUILD_DIR) / "Tables";
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        // "ClassicTable.prefab.json" becomes "Tables/ClassicTable", the form Resources::Load takes
        // under the same root. A file named just like the suffix has no table name and is skipped.
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            paths.push_back("Tables/" + name.substr(0, name.size() - suffix.size()));
        }
    }
    // Directory iteration has no specified order; sorting keeps the order of runs and failures the
    // same everywhere.
    std::sort(paths.begin(), paths.end());
    return paths;
}

class ShippedTablesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRootPath(BILLIARDS_RESOURCE_BUILD_DIR);
    }
    void TearDown() override {
        Resources::SetRootPath("");
        SceneTest::TearDown();
    }
    // A started copy of the shipped table in the scene.
    Table* Place(const std::string& path) {
        auto prefab = Resources::Load<GameObject>(path);
        if (!prefab) {
            // The logged lines are turned into failures so that the reason for a failed load shows
            // in the test output. Callers must check for the null that follows.
            for (const auto& l : log.lines()) ADD_FAILURE() << l.message;
            return nullptr;
        }
        GameObject* table = GameObject::Instantiate(prefab.get());
        // The frame must run before the table is handed out: the callers read tableUtil and
        // cushion, which are filled in when the table starts.
        Frame();
        return table->GetComponent<Table>();
    }
};

}  // namespace

TEST_F(ShippedTablesTest, TheFiveKindsAreThere) {
    const auto tables = ShippedTables();
    // These five must exist; further tables are allowed.
    for (const char* name : {"ClassicTable", "SquareTable", "HexagonTable", "LShapeTable", "IslandTable"}) {
        EXPECT_NE(std::find(tables.begin(), tables.end(), std::string("Tables/") + name), tables.end()) << name;
    }
    for (const std::string& path : tables) EXPECT_NE(path.find("Table"), std::string::npos) << path;
}

TEST_F(ShippedTablesTest, ListsRebuildFromMeshAndMarkersAsStored) {
    for (const std::string& path : ShippedTables()) {
        SCOPED_TRACE(path);
        Table* shipped = Place(path);
        ASSERT_TRUE(shipped);
        ASSERT_TRUE(shipped->tableUtil);
        // The copy's lists are emptied and rebuilt; the shipped ones stay for comparison.
        const TableUtil& stored = *shipped->tableUtil;
        // The tool's preparation again, on a fresh copy with its lists emptied.
        GameObject* copy = GameObject::Instantiate(shipped->gameObject());
        TableUtil* util = copy->GetComponent<TableUtil>();
        // Instantiate copied the filled lists as well. Without clearing them, a preparation that
        // did nothing would still compare equal.
        util->verts.clear();
        util->scaleInVerts.clear();
        util->holePoints.clear();
        util->scaleOutHolePoints.clear();
        util->addedVertId.clear();
        ASSERT_TRUE(TableAuthoring::Prepare(*copy->GetComponent<Table>()));
        ExpectSameLoop(util->verts, stored.verts, "outline");
        ExpectSameLoop(util->scaleInVerts, stored.scaleInVerts, "inset");
        ExpectSameLoop(util->holePoints, stored.holePoints, "island");
        ExpectSameLoop(util->scaleOutHolePoints, stored.scaleOutHolePoints, "grown island");
        EXPECT_EQ(util->addedVertId, stored.addedVertId);
        const Table* rebuilt = copy->GetComponent<Table>();
        ASSERT_EQ(rebuilt->verts.size(), shipped->verts.size());
        for (size_t i = 0; i < rebuilt->verts.size(); ++i) EXPECT_EQ(rebuilt->verts[i]->position(), shipped->verts[i]->position());
    }
}

TEST_F(ShippedTablesTest, InsetLineKeepsOneBallRadiusFromTheCushions) {
    for (const std::string& path : ShippedTables()) {
        SCOPED_TRACE(path);
        Table* table = Place(path);
        ASSERT_TRUE(table);
        const TableUtil& util = *table->tableUtil;
        EXPECT_EQ(util.scaleInDis, kBallRadius);
        const auto& outline = util.verts;
        const auto& inset = util.scaleInVerts;
        ExpectOffsetByOneRadius(outline, inset, true, util.eps);
        // Tables without an island have an empty holePoints and skip this half.
        if (!util.holePoints.empty()) ExpectOffsetByOneRadius(util.holePoints, util.scaleOutHolePoints, false, util.eps);
    }
}

TEST_F(ShippedTablesTest, TriangulationCoversTheCloth) {
    for (const std::string& path : ShippedTables()) {
        SCOPED_TRACE(path);
        Table* table = Place(path);
        ASSERT_TRUE(table);
        table->InitTriangles();
        std::vector<Vector3> outline, island;
        // Positions are read after InitTriangles because that call flattens the corners.
        for (const auto& v : table->verts) outline.push_back(v->position());
        for (const auto& v : table->holeVerts) island.push_back(v->position());
        EXPECT_GT(TableGeometry::SignedArea(outline), 0.0f) << "the outline runs counter-clockwise";
        if (!island.empty()) {
            EXPECT_LT(TableGeometry::SignedArea(island), 0.0f) << "the island runs clockwise";
        }
        float sum = 0;
        for (float a : table->triagleAreas) sum += a;
        // The island runs clockwise, so its area is negative and adding it subtracts the gap. A 6
        // x 6 cloth with a 1 x 2 island gives 36 - 2 = 34.
        const float cloth = TableGeometry::SignedArea(outline) + TableGeometry::SignedArea(island);
        EXPECT_NEAR(sum, cloth, 1e-4f * cloth);
        // A plain outline of n corners splits into n - 2 triangles, so 6 corners give 4. Joining
        // an island of m corners by a cut repeats two corners, which makes n + m: 4 and 4 give 8.
        EXPECT_EQ(table->triangles->size(), outline.size() + island.size() - (island.empty() ? 2 : 0));
    }
}

TEST_F(ShippedTablesTest, PocketsSitOnTheInsetLineAndOpenIntoTheTable) {
    for (const std::string& path : ShippedTables()) {
        SCOPED_TRACE(path);
        Table* table = Place(path);
        ASSERT_TRUE(table);
        const TableUtil& util = *table->tableUtil;
        const auto holes = table->GetComponentsInChildren<Hole>();
        EXPECT_GE(holes.size(), 4u);
        for (const Hole* hole : holes) {
            SCOPED_TRACE(hole->gameObject()->name());
            const Vector3 centre = hole->transform()->position();
            EXPECT_EQ(hole->radius, 0.08f);
            EXPECT_EQ(hole->gameObject()->layer(), LayerMask::NameToLayer("Hole"));
            // A centre on the line may fall to either side of InsidePolygon through rounding, so
            // closeness is accepted first and only then must the centre lie outside.
            const bool onLine = BoundaryDistance(util.scaleInVerts, centre) < kTol;
            EXPECT_TRUE(onLine || !util.InsidePolygon(centre)) << "inside the inset line";
            EXPECT_LT(BoundaryDistance(util.scaleInVerts, centre), 0.03f) << "too far outside the inset line";
            // A ball of full radius placed at the pocket's entry point must still count as on the
            // cloth, clear of cushion and island.
            EXPECT_EQ(util.ContainBall(kBallRadius, hole->EnterPos()), InTableArea::OnTable);
            EXPECT_TRUE(hole->inArc && hole->outLeftArc && hole->outRightArc);
        }
    }
}

TEST_F(ShippedTablesTest, WallsStopCastsAndTheCushionLiesUnderTheCloth) {
    for (const std::string& path : ShippedTables()) {
        SCOPED_TRACE(path);
        Table* table = Place(path);
        ASSERT_TRUE(table);
        const auto walls = table->GetComponentsInChildren<Wall>();
        // Each outline edge needs at least one wall, and a closed outline has as many edges as
        // corners. Island walls may raise the number.
        EXPECT_GE(walls.size(), table->verts.size());
        for (const Wall* wall : walls) {
            EXPECT_EQ(wall->gameObject()->layer(), LayerMask::NameToLayer("Wall"));
            EXPECT_EQ(wall->gameObject()->tag(), "Wall");
            EXPECT_TRUE(wall->GetComponent<PolygonPrismCollider>());
        }
        ASSERT_TRUE(table->cushion);
        EXPECT_EQ(table->cushion->transform()->localPosition().y, -0.001f);
    }
}
