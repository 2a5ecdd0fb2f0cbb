// The cue ball's aiming line (straight and curved), the object-ball line and the table's display
// of both, against the casts on a real table.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/events/EventBus.h"
#include "engine/render/Mesh.h"
#include "framework/config/ConfigTables.h"
#include "physics/solver/MathUtil.h"
#include "tests/game/support/AimFixture.h"

using namespace Billiard;

namespace {

class AimingLine : public AimTest {
protected:
    // The cue ball on the table's long axis and the level running; the lines are the table's.
    void StartLevel(std::initializer_list<std::pair<int, Vector3>> objectBalls) {
        scene.AddBall(0, Vector3(-0.6f, 0, 0));
        for (const auto& [n, p] : objectBalls) scene.AddBall(n, p);
        scene.Start();
    }
    std::optional<LineCollisionInfo> Straight(Vector3 dir) { return aim()->SetStraightView(cueBall()->position(), dir); }
    std::optional<LineCollisionInfo> Curved(Vector3 dir) { return aim()->SetCurveView(cueBall()->position(), dir); }
    Transform* ghost() const { return aim()->ball.get(); }
    Transform* strip() const { return aim()->line.get(); }
};

}  // namespace

TEST_F(AimingLine, StraightLineMeetsTheFirstBallOnTheWay) {
    // Ball 1 straight ahead, ball 2 off to the side for a thin cut, ball 3 behind ball 1.
    StartLevel({{1, {0.0f, 0, 0}}, {2, {-0.2f, 0, 0.12f}}, {3, {0.3f, 0, 0}}});
    struct Case {
        const char* name;
        Vector3 dir;
        int hit;
        Vector3 ghostAt;  // the cue ball's centre at contact
    } cases[] = {
        {"full_hit_on_the_nearer_ball", {1, 0, 0}, 1, {-2 * R(), 0, 0}},
        {"thin_cut", Vector3(0.4f, 0, 0.05f).normalized(), 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LineCollisionInfo> info = Straight(c.dir);
        ASSERT_TRUE(info);
        ASSERT_TRUE(info->collideBall);
        EXPECT_EQ(info->collideBall->number, c.hit);
        // The ghost ball stands where the cue ball touches: two radii from the hit ball, on the path.
        const Vector3 hitAt = info->collideBall->position();
        const Vector3 ghostAt = ghost()->position();
        EXPECT_NEAR(MathUtil::FlatDistance(ghostAt, hitAt), 2 * R(), 1e-4f);
        EXPECT_NEAR(MathUtil::PointToLineDistance(cueBall()->position(), cueBall()->position() + c.dir, ghostAt), 0, 1e-4f);
        if (c.ghostAt != Vector3::zero) {
            EXPECT_TRUE(Near(ghostAt, c.ghostAt, 1e-4f));
        }
        EXPECT_TRUE(Near(info->lineHeadPos, ghostAt, 1e-5f));
        // The hit ball goes off along the line of centres.
        EXPECT_TRUE(Near(info->collideDirection, (ghostAt - hitAt).normalized(), 1e-4f));
        // The strip ends half a ghost ball before the contact.
        const float d = MathUtil::FlatDistance(cueBall()->position(), ghostAt) + R();
        EXPECT_NEAR(strip()->localScale().x, (d - aim()->ballSize * 0.5f) / aim()->lineSize, 1e-3f);
        EXPECT_TRUE(strip()->gameObject()->activeSelf());
    }
}

TEST_F(AimingLine, AContactCloserThanHalfAGhostBallHidesOnlyTheStrip) {
    StartLevel({{1, {-0.6f + 2 * 0.043f + 0.001f, 0, 0}}});
    const std::optional<LineCollisionInfo> info = Straight(Vector3(1, 0, 0));
    ASSERT_TRUE(info);
    EXPECT_FALSE(strip()->gameObject()->activeSelf());
    EXPECT_NEAR(ghost()->localPosition().z, 0.001f + R() - aim()->ballOffset, 1e-4f);
}

TEST_F(AimingLine, AWallAheadGivesNoBallAndNothingWithinReachGivesNoResult) {
    StartLevel({{1, {0.5f, 0, 0.3f}}});
    EXPECT_FALSE(Straight(Vector3(-1, 0, 0)));  // the cushion behind: a hit, but not a ball
    EXPECT_FALSE(Straight(Vector3(0, 0, 1)));
    // Off the table, where nothing lies within reach.
    GameObject* loose = GameObject::Instantiate(Resources::Load<GameObject>("Tables/Lines/WhiteLine").get());
    WhiteLine* line = loose->GetComponent<WhiteLine>();
    const Vector3 ghostBefore = line->ball->localPosition();
    EXPECT_FALSE(line->SetStraightView(Vector3(50, 0, 50), Vector3(1, 0, 0)));
    EXPECT_EQ(line->ball->localPosition(), ghostBefore);
}

TEST_F(AimingLine, ObjectBallLineLengthAndColourRow) {
    StartLevel({});
    BallLine* line = objectLine();
    line->gameObject()->SetActive(true);
    struct Length {
        const char* name;
        bool fixed;
        int extendSteps;
        bool extendMax;
        float expected;
    } lengths[] = {
        {"default", false, 0, false, 0.3f},
        {"extend_line_prop", false, 2, true, 0.5f},
        {"cue_skill", false, 0, true, 0.45f},
        {"fixed_bounce_preview", true, 2, true, 0.3f},
    };
    GlobalValue::ExtendLineLength = 0.5f;
    GlobalValue::ExtendMaxBallLineLength = 0.45f;
    for (const Length& c : lengths) {
        line->fixedLength = c.fixed;
        GlobalValue::SetExtendLineSteps(c.extendSteps);
        GlobalValue::ExtendMaxBallLine = c.extendMax;
        EXPECT_FLOAT_EQ(line->GetLength(), c.expected) << c.name;
    }
    // Eight colour rows: 0 and 8 share the bottom one, 9 to 15 repeat 1 to 7.
    const struct {
        int number;
        float offsetY;
    } rows[] = {{0, 0.0f}, {8, 0.0f}, {1, 0.875f}, {2, 0.75f}, {7, 0.125f}, {9, 0.875f}, {15, 0.125f}};
    const Material* material = line->line->gameObject()->GetComponentInChildren<MeshRenderer>(true)->material();
    for (const auto& r : rows) {
        line->SetIndex(r.number);
        EXPECT_FLOAT_EQ(material->mainTextureOffset().y, r.offsetY) << r.number;
    }
}

TEST_F(AimingLine, ObjectBallLineStopsAtTheWall) {
    StartLevel({});
    BallLine* line = objectLine();
    line->gameObject()->SetActive(true);
    // 0.12 from the far end cushion's line, heading straight at it.
    float end = 0;
    for (Vector3 v : registry()->table->tableUtil->scaleInVerts) end = std::max(end, v.x);
    const Vector3 from(end - 0.12f, 0, 0);
    line->SetView(from, Vector3(1, 0, 0));
    const float length = line->line->localScale().x * line->lineSize;
    EXPECT_LT(length, 0.3f);
    const std::optional<RaycastHit> wall = registry()->GetWallRaycastHit(from, Vector3(1, 0, 0), 0.3f - R());
    ASSERT_TRUE(wall);
    EXPECT_NEAR(length, wall->distance + R(), 1e-4f);
    EXPECT_NEAR(line->arrow->transform()->parent()->localScale().z * line->lineSize, length, 1e-4f);
}

TEST_F(AimingLine, TableShowLineRecordsThePredictionOnTheBalls) {
    StartLevel({{1, {0.0f, 0, 0.02f}}});
    Ball* target = registry()->balls[1].get();
    std::optional<LineCollisionInfo> info = scene.table()->ShowLine(cueBall(), Vector3(1, 0, 0));
    ASSERT_TRUE(info);
    EXPECT_TRUE(aim()->gameObject()->activeSelf());
    EXPECT_TRUE(objectLine()->gameObject()->activeSelf());
    EXPECT_TRUE(Near(target->firstByWhiteBallCollideDir, info->collideDirection * -1.0f, 1e-6f));
    EXPECT_EQ(cueBall()->aimBall.get(), target);
    EXPECT_TRUE(Near(objectLine()->transform()->forward(), info->collideDirection * -1.0f, 1e-4f));

    // Aiming at no ball: the object-ball line goes and the cue ball aims at nothing.
    EXPECT_FALSE(scene.table()->ShowLine(cueBall(), Vector3(0, 0, -1)));
    EXPECT_FALSE(objectLine()->gameObject()->activeSelf());
    EXPECT_FALSE(cueBall()->aimBall);

    scene.table()->HideLine();
    EXPECT_FALSE(aim()->gameObject()->activeSelf());
}

TEST_F(AimingLine, UsingTheExtendLinePropRedrawsTheShownLineAtOnce) {
    StartLevel({{1, {0.0f, 0, 0}}});
    scene.table()->ShowLine(cueBall(), Vector3(1, 0, 0));
    const float before = objectLine()->line->localScale().x;
    GlobalValue::ExtendLineLength = 0.5f;
    GlobalValue::SetExtendLineSteps(1);
    EventBus::Send(GameEventEnum::ExtendLine);
    EXPECT_FLOAT_EQ(before * objectLine()->lineSize, 0.3f);
    EXPECT_NEAR(objectLine()->line->localScale().x * objectLine()->lineSize, 0.5f, 1e-4f);
}

TEST_F(AimingLine, CurvedLineWithoutSideSpinIsTheStraightPathSampledEveryGap) {
    StartLevel({{1, {0.3f, 0, 0.03f}}});
    GlobalValue::EnableCurveKick = true;
    const std::optional<LineCollisionInfo> straight = Straight(Vector3(1, 0, 0));
    const Vector3 straightGhost = ghost()->position();
    const std::optional<LineCollisionInfo> curved = Curved(Vector3(1, 0, 0));
    ASSERT_TRUE(straight && curved);
    EXPECT_EQ(curved->collideBall.get(), straight->collideBall.get());
    const std::vector<Vector3>& samples = aim()->lineCenterPoints;
    ASSERT_GT(samples.size(), 3u);
    // Points come from the lower entry of the arc-length table, so a step is one gap within two
    // table steps.
    const float tableStep = aim()->bezierLength / static_cast<float>(aim()->PTcount);
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].z, 0.0f, 1e-6f) << i;
        EXPECT_NEAR(samples[i].x - samples[i - 1].x, aim()->lineGap, 2 * tableStep) << i;
    }
    // The sweep ends where the straight cast does.
    EXPECT_TRUE(Near(ghost()->position(), straightGhost, 2e-4f));
    EXPECT_EQ(curved->lineHeadPos, Vector3::zero);
    EXPECT_FALSE(strip()->gameObject()->activeSelf());
}

TEST_F(AimingLine, SideSpinBendsTheCurveAndItsRibbonFollows) {
    StartLevel({});
    PoolCueLevelConfigsData row;
    row.rot = 80;
    GlobalValue::CurPoolCueData = &row;
    GlobalValue::EnableCurveKick = true;
    GlobalValue::BallKickPoint = Vector2(1, 0);
    Curved(Vector3(1, 0, 0));
    // Along +X the spin side (up x forward) is -Z: the Bezier part swings out that way and back,
    // then the path goes on round the circle through its last samples.
    WhiteLine* line = aim();
    const std::vector<Vector3>& samples = line->lineCenterPoints;
    const size_t onBezier = static_cast<size_t>(line->bezierLength / line->lineGap);
    ASSERT_GT(samples.size(), onBezier + 5);
    EXPECT_LT(samples[onBezier / 2].z, -0.02f);
    EXPECT_NEAR(samples[onBezier].z, 0.0f, 0.01f);
    EXPECT_FALSE(line->isCurveStraight);
    for (size_t i = onBezier + 2; i < samples.size() - 1; ++i) {
        EXPECT_NEAR((samples[i] - line->bezierPO).magnitude(), line->bezierR, 2e-3f) << i;
    }
    // One quad per step, in the order start-, start+, end-, end+.
    const Mesh& ribbon = *line->lineMesh;
    const size_t quads = samples.size() - 1;
    EXPECT_EQ(ribbon.vertices.size(), 4 * quads);
    EXPECT_EQ(ribbon.triangles.size(), 6 * quads);
    EXPECT_TRUE(ribbon.IsValid());
    for (size_t q = 1; q < quads; ++q) {
        EXPECT_EQ(ribbon.vertices[4 * q], ribbon.vertices[4 * q - 2]) << "quads share their corners";
        EXPECT_NEAR((ribbon.vertices[4 * q + 1] - ribbon.vertices[4 * q]).magnitude(), line->lineWidth, 1e-4f);
    }
    EXPECT_TRUE(line->lineObj->activeSelf());
}

TEST_F(AimingLine, TheCurveGoesOnRoundTheCircleThroughItsLastSamples) {
    StartLevel({});
    WhiteLine* line = aim();
    // Samples on a unit circle round the origin, 0.02 apart, their last one at `at` degrees.
    struct Case {
        const char* name;
        float at;
        float turn;  // +1 counter-clockwise seen from above in x-z, -1 clockwise
    } cases[] = {
        {"across_plus_x_anticlockwise", 0.5f, 1},
        {"across_plus_x_clockwise", -0.5f, -1},
        {"across_minus_x_anticlockwise", 180.5f, 1},
        {"across_minus_x_clockwise", 179.5f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float step = 0.02f;
        line->lineCenterPoints.clear();
        for (int k = 2; k >= 0; --k) {
            const float a = c.at * Mathf::Deg2Rad - c.turn * step * k;
            line->lineCenterPoints.emplace_back(std::cos(a), 0, std::sin(a));
        }
        line->distanceAtTime = {0.0f};
        line->bezierLength = 0.0f;
        line->isCurveChange = true;
        const Vector3 next = line->GetPositionAtDistance(0.1f, Vector3(1, 0, 0));
        EXPECT_FALSE(line->isCurveStraight);
        const float expected = c.at * Mathf::Deg2Rad + c.turn * 0.1f;
        EXPECT_TRUE(Near(next, Vector3(std::cos(expected), 0, std::sin(expected)), 2e-3f));
    }
    // Three samples on a straight line continue straight.
    line->lineCenterPoints = {{0, 0, 0}, {0.02f, 0, 0.02f}, {0.04f, 0, 0.04f}};
    line->isCurveChange = true;
    EXPECT_TRUE(Near(line->GetPositionAtDistance(0.1f, Vector3(1, 0, 0)),
                     Vector3(0.04f, 0, 0.04f) + Vector3(1, 0, 1).normalized() * 0.1f, 1e-4f));
    EXPECT_TRUE(line->isCurveStraight);
}

TEST_F(AimingLine, BouncePreviewShowsTheCueBallsWayAfterTheContact) {
    StartLevel({{1, {0.0f, 0, 0.06f}}});
    GlobalValue::ShowWhiteBallCollideLine = true;
    BallLine* bounce = aim()->collideLine.get();
    ASSERT_TRUE(bounce);
    const Vector3 toCushion = Vector3(-0.5f, 0, -1).normalized();
    struct Case {
        const char* name;
        Vector3 dir;
        BallKickArea area;
        float xSign, zSign;  // where the cue ball goes after the contact
    } cases[] = {
        // Hit on its left, ball 1 goes off to the upper right and the cue ball along the tangent.
        {"cut_runs_on_along_the_tangent", {1, 0, 0}, BallKickArea::Center, 1, -1},
        {"draw_comes_back", {1, 0, 0}, BallKickArea::Bottom, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalValue::BallKickArea = c.area;
        Straight(c.dir);
        ASSERT_TRUE(bounce->gameObject()->activeSelf());
        EXPECT_TRUE(Near(bounce->transform()->position(), Vector3(ghost()->position().x, 0, ghost()->position().z), 1e-5f));
        const Vector3 out = bounce->transform()->forward();
        EXPECT_GT(out.x * c.xSign, 0.2f);
        EXPECT_GT(out.z * c.zSign, 0.2f);
    }
    GlobalValue::BallKickArea = BallKickArea::Center;
    // Off the near side cushion: the way to the touching point, mirrored in the cushion.
    Straight(toCushion);
    const std::optional<RaycastHit> wall = Physics::SphereCast(cueBall()->position() + Vector3::up * R(), R(), toCushion);
    ASSERT_TRUE(wall);
    ASSERT_EQ(wall->normal, Vector3(0, 0, 1));
    const Vector3 toTouch = Vector3(wall->point.x - cueBall()->position().x, 0, wall->point.z).normalized();
    EXPECT_TRUE(Near(bounce->transform()->forward(), Vector3(toTouch.x, 0, -toTouch.z), 1e-4f));

    GlobalValue::ShowWhiteBallCollideLine = false;
    Straight(Vector3(1, 0, 0));
    EXPECT_FALSE(bounce->gameObject()->activeSelf());
}
