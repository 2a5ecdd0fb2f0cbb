/*
 * Builds tables from corner objects in a test scene and checks how Table turns them into
 * triangles, and how the containment test and random points then use those triangles.
 * InitTriangles has to run first: until then nothing is contained and no random point is returned.
 * Further tests cover reading corners from numbered children, the wiring done at start and the
 * creation of the guide lines. The last one pins down when a triangle built on corner objects
 * fixes its points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "physics/table/Table.h"
#include "physics/table/TableGeometry.h"
#include "tests/game/physics/table/Shapes.h"
#include "tests/game/support/SceneFixture.h"

using namespace Billiard;
using shapes::P;

namespace {

class TableTest : public SceneTest {
protected:
    // Outline corners are children of the table named "v0", "v1" and so on, so that a later
    // renaming is visible. Island corners hang under a "Hole" child and are numbered from 1. The
    // caller still has to run InitTriangles or Frame.
    Table* MakeTable(const std::vector<Vector3>& outline, const std::vector<Vector3>& island = {}) {
        GameObject* go = Make("ClassicTable");
        Table* table = go->AddComponent<Table>();
        for (size_t i = 0; i < outline.size(); ++i) {
            table->verts.emplace_back(Make("v" + std::to_string(i), outline[i], go->transform())->transform());
        }
        if (!island.empty()) {
            table->holeTrans = Make("Hole", {}, go->transform())->transform();
            for (size_t i = 0; i < island.size(); ++i) {
                table->holeVerts.emplace_back(Make(std::to_string(i + 1), island[i], table->holeTrans.get())->transform());
            }
        }
        return table;
    }
};

std::vector<std::string> Names(const std::vector<Ref<Transform>>& list) {
    std::vector<std::string> out;
    for (const auto& t : list) out.push_back(t->gameObject()->name());
    return out;
}

}  // namespace

TEST_F(TableTest, TriangulationRenamesAndFlattensTheOutlineAndCoversItsArea) {
    auto outline = shapes::LShape();
    // One corner is lifted off the cloth so that the flattening checked below has something to do.
    outline[2].y = 0.3f;
    Table* table = MakeTable(outline, {});
    table->InitTriangles();
    ASSERT_TRUE(table->triangles);
    EXPECT_EQ(table->triangles->size(), outline.size() - 2);
    EXPECT_EQ(Names(table->verts), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(table->verts[2]->position().y, 0.0f);
    float sum = 0;
    for (float a : table->triagleAreas) sum += a;
    // The flat shape is 4 x 2 plus 2 x 1, so the triangles must add up to 10. A lifted corner left
    // in place would make the sum larger.
    EXPECT_NEAR(sum, TableGeometry::SignedArea(shapes::LShape()), 1e-4f);
}

TEST_F(TableTest, ContainsPointsInsideTrianglesButNotOnTheirEdges) {
    Table* table = MakeTable(shapes::Rect(0, 0, 2, 1));
    EXPECT_FALSE(table->ContainPoint(P(0.5f, 0.5f)));  // not yet triangulated
    table->InitTriangles();
    EXPECT_TRUE(table->ContainPoint(P(0.5f, 0.2f)));
    // (1, 0.5) is the centre of the rectangle and lies on both diagonals, so the check holds
    // whichever way the rectangle is split.
    EXPECT_FALSE(table->ContainPoint(P(1, 0.5f)));  // on the diagonal shared by both triangles
    EXPECT_FALSE(table->ContainPoint(P(1, 0)));     // on the outline
    EXPECT_FALSE(table->ContainPoint(P(3, 0.5f)));
}

TEST_F(TableTest, NoTriangulationMeansNoRandomPointsAndNothingContained) {
    struct Case {
        const char* name;
        std::vector<Vector3> outline;
        bool destroyOne;
    } cases[] = {
        {"three_corners", {P(0, 0), P(1, 0), P(0, 1)}, false},
        {"missing_corner_object", shapes::Rect(0, 0, 1, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table* table = MakeTable(c.outline);
        EXPECT_FALSE(table->GetRandomInsidePos());
        // The corner list keeps its entry while the object behind it is gone. InitTriangles has to
        // notice this before it reads positions.
        if (c.destroyOne) Object::DestroyImmediate(table->verts[1]->gameObject());
        table->InitTriangles();
        // The list must exist but be empty, which differs from the state before InitTriangles.
        EXPECT_TRUE(table->triangles->empty());
        EXPECT_FALSE(table->GetRandomInsidePos());
        EXPECT_FALSE(table->ContainPoint(P(0.2f, 0.2f)));
    }
}

TEST_F(TableTest, RandomPointsAreUniformAcrossTrianglesOfDifferentSizes) {
    // A fan of very unequal triangles around corner 0.
    Table* table = MakeTable({P(0, 0), P(3, 0), P(3, 0.2f), P(2, 2), P(0, 2.5f)}, {});
    table->InitTriangles();
    const auto& tris = *table->triangles;
    ASSERT_EQ(tris.size(), 3u);
    float total = 0;
    for (float a : table->triagleAreas) total += a;
    // A fixed seed repeats the same draws on each run, so the statistical bound below cannot fail
    // now and then.
    Random::InitState(99);
    const int draws = 30000;
    std::vector<int> counts(tris.size(), 0);
    for (int i = 0; i < draws; ++i) {
        const auto p = table->GetRandomInsidePos();
        ASSERT_TRUE(p);
        for (size_t k = 0; k < tris.size(); ++k) {
            // A point on an edge shared by two triangles is inside neither and goes uncounted;
            // with 30000 draws a few such points hardly matter.
            if (tris[k].ContainPoint(*p)) ++counts[k];
        }
    }
    double chi2 = 0;
    for (size_t k = 0; k < tris.size(); ++k) {
        // Expected hits follow the area. The fan's areas are 0.3, 2.8 and 2.5 out of 5.6, giving
        // about 1607, 15000 and 13393 hits. Picking triangles with equal chance would put some
        // 10000 in each and fail clearly.
        const double expected = draws * table->triagleAreas[k] / total;
        chi2 += std::pow(counts[k] - expected, 2) / expected;
    }
    EXPECT_LT(chi2, 13.82);  // 2 degrees of freedom, p = 0.001
}

TEST_F(TableTest, IslandIsLeftUncovered) {
    const auto island = shapes::Clockwise(shapes::Rect(2, 2, 3, 4));
    Table* table = MakeTable(shapes::Rect(0, 0, 6, 6), island);
    table->InitTriangles();
    // Four outline and four island corners give 4 + 4 triangles, as the cut that joins the two
    // loops repeats two corners.
    EXPECT_EQ(table->triangles->size(), 8u);
    EXPECT_FALSE(table->ContainPoint(P(2.5f, 3)));
    EXPECT_TRUE(table->ContainPoint(P(4, 3)));
}

TEST_F(TableTest, ReadVerticesTakesNumberedChildrenAndIslandMarkersInNumberOrder) {
    GameObject* go = Make("IslandTable");
    Table* table = go->AddComponent<Table>();
    // The children are out of order, have a gap at 4 and include a name that is no number, so
    // neither child order nor an unbroken row can be relied on.
    for (const char* name : {"3", "1", "ScaledPoints", "2", "5"}) Make(name, {0, 0.2f, 0}, go->transform());
    GameObject* hole = Make("Hole", {}, go->transform());
    // Created from 12 down to 1, so child order is wrong; sorting the names as text would be wrong
    // too, since "10" comes before "2".
    for (int i = 12; i >= 1; --i) Make(std::to_string(i), {static_cast<float>(i), 0.1f, 0}, hole->transform());
    table->holeTrans = hole->transform();
    table->ReadVertices();
    // Six children: "1", "2", "3" and "5" are found, "4" and "6" are not there.
    EXPECT_EQ(Names(table->verts), (std::vector<std::string>{"1", "2", "3", "5"}));
    EXPECT_EQ(table->verts[0]->position().y, 0.0f);
    std::vector<std::string> expected;
    for (int i = 1; i <= 12; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(Names(table->holeVerts), expected);
    EXPECT_EQ(table->holeVerts[0]->position().y, 0.0f);
}

TEST_F(TableTest, StartFindsCushionAndBoundaryAndInitialiseLogsItsSteps) {
    Table* table = MakeTable(shapes::Rect(0, 0, 2, 1));
    GameObject* go = table->gameObject();
    // Without a cushion the friction is zero; once one is found at start, its own value is passed
    // on.
    EXPECT_EQ(table->GetFriction(), 0.0f);
    Cushion* cushion = Make("Cushion", {0, 0.5f, 0}, go->transform())->AddComponent<Cushion>();
    cushion->friction = 0.7f;
    TableUtil* util = go->AddComponent<TableUtil>();
    // A custom boundary rebuilds its lists when it starts, which is why verts holds the four
    // markers after the frame.
    util->custom = true;
    util->pointRoot = Make("Points", {}, go->transform())->transform();
    for (Vector3 p : shapes::Rect(0, 0, 2, 1)) Make("point", p, util->pointRoot.get());
    Frame();
    EXPECT_EQ(table->cushion.get(), cushion);
    EXPECT_EQ(cushion->transform()->localPosition().y, -0.001f);
    EXPECT_EQ(table->GetFriction(), 0.7f);
    EXPECT_EQ(table->tableUtil.get(), util);
    EXPECT_EQ(util->verts.size(), 4u);

    GameObject* lineTemplate = GameObject::CreateTemplate("WhiteLine");
    // The templates are shared by all tables. Only the white line gets one here, so ballLine must
    // stay empty although its log line still appears.
    Table::lineTemplates().whiteLine = lineTemplate;
    log.Clear();
    table->Initialize();
    EXPECT_EQ(log.Messages(LogType::Log),
              (std::vector<std::string>{"BallLine Loaded", "WhiteLine Loaded", "Table Initialized"}));
    ASSERT_TRUE(table->whiteLine);
    EXPECT_EQ(table->whiteLine->transform()->parent(), go->transform());
    EXPECT_FALSE(table->whiteLine->activeSelf());
    EXPECT_FALSE(table->ballLine);
    const GameObject* first = table->whiteLine.get();
    // A second Initialize keeps the existing line, while InitializeAsync puts a new object in its
    // place.
    table->Initialize();
    EXPECT_EQ(table->whiteLine.get(), first);
    table->InitializeAsync();
    EXPECT_NE(table->whiteLine.get(), first);
    // Reset the shared templates, or tables in later tests would create lines from this test's
    // object.
    Table::lineTemplates() = {};
}

TEST_F(TableTest, TrianglesOfCornerObjectsTakeTheirPointsOnFirstUse) {
    Transform* a = Make("a", P(0, 0))->transform();
    Transform* b = Make("b", P(2, 0))->transform();
    Transform* c = Make("c", P(0, 2))->transform();
    // Corner c's up axis is tilted onto +X: its point moves along +X.
    c->SetRotation(Quaternion::Euler(0, 0, -90));
    Triangle t(a, b, c);
    c->SetPosition(P(0, 1));  // before first use: the new place counts
    // This first read fixes the points of the triangle. Corner a is not tilted, so its point is
    // moved by offSet straight up.
    EXPECT_EQ(t.a(), Vector3(0, t.offSet, 0));
    EXPECT_EQ(t.c(), P(t.offSet, 1));
    c->SetPosition(P(0, 5));  // after: the points stay
    EXPECT_EQ(t.c(), P(t.offSet, 1));

    Triangle missing(a, nullptr, c);
    // One missing corner voids the whole triangle: even corner a, which exists, reads as zero and
    // the area is zero.
    EXPECT_EQ(missing.a(), Vector3::zero);
    EXPECT_EQ(missing.GetArea(), 0.0f);
}
