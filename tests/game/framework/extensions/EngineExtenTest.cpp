/*
 * Runs the EngineExten helpers on small inputs worked out by hand: log text, rounding, flat
 * distance, transposing three vectors, ball states and random picks. The log case reads its result
 * through a Debug callback while the stderr echo is off, then puts both back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "framework/extensions/EngineExten.h"

namespace {

TEST(EngineExten, VectorLogDropsFloatDust) {
    std::string line;
    Debug::SetEchoToStderr(false);
    // The callback writes into the local line by reference, so it has to be removed before the
    // test returns.
    int id = Debug::AddLogCallback([&](const std::string& m, const std::string&, LogType) { line = m; });
    EngineExten::Log(Vector3{0.000001f, 2.f, -3.f}, "pos");
    EXPECT_EQ(line, "pos:0 2 -3");
    EngineExten::LogWarning(0.25f, "force");
    EXPECT_EQ(line, "force:0.25");
    Debug::RemoveLogCallback(id);
    Debug::SetEchoToStderr(true);
    EXPECT_EQ(EngineExten::ToLog(Vector3{1.5f, -0.000002f, 7.f}), "(1.5,0,7)");
}

TEST(EngineExten, NumbersAndGeometry) {
    EXPECT_FLOAT_EQ(EngineExten::FlatDisWith({0, 5, 0}, {3, -2, 4}), 5.f);  // height ignored
    EXPECT_FLOAT_EQ(EngineExten::Fixed(3.14159f, 2), 3.14f);
    // A half goes away from zero: -2.5 gives -3, where rounding to even would give -2.
    EXPECT_FLOAT_EQ(EngineExten::Fixed(-2.5f, 0), -3.f);
    // Rows become columns: t[0].y is the x of the second vector, 4.
    auto t = EngineExten::T({Vector3{1, 2, 3}, Vector3{4, 5, 6}, Vector3{7, 8, 9}});
    EXPECT_FLOAT_EQ(t[0].y, 4.f);
    EXPECT_FLOAT_EQ(t[2].x, 3.f);
    EXPECT_FLOAT_EQ(t[1].z, 8.f);
    using Billiard::BallState;
    struct {
        BallState s;
        bool still;
    } states[] = {{BallState::Stationary, true}, {BallState::Sliding, false}, {BallState::Rolling, false},
                  {BallState::Spinning, true},   {BallState::Pocketed, true}};
    for (auto c : states) EXPECT_EQ(EngineExten::IsNontranslating(c.s), c.still) << static_cast<int>(c.s);
}

TEST(EngineExten, RandomOneStaysInRange) {
    Random::InitState(5);
    std::vector<int> arr{1, 2, 3};
    for (int i = 0; i < 500; ++i) {
        int v = EngineExten::RandomOne(arr);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
    }
    EXPECT_EQ(EngineExten::RandomOne(std::vector<int>{}), 0);
}

}  // namespace
