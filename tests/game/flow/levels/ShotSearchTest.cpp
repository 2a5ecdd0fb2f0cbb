// The level bot's pot lines: a straight pot is offered only while no ball, target or block ball,
// stands on the cue ball's way to the ghost ball or on the target's way to the pocket. And its
// choice of shot among the outcomes of the copies.
#include <gtest/gtest.h>

#include <optional>

#include "tools/levelbot/ShotSearch.h"

namespace {

using levelbot::Position;

TEST(ShotSearch, BallsInTheWayCloseAPotLine) {
    struct Case {
        const char* name;
        std::optional<Vector3> blocker;  // a block ball
        std::optional<Vector3> target;   // a second target
        bool open;
    } cases[] = {
        {"clear", {}, {}, true},
        {"block_ball_before_the_target", Vector3(-0.2f, 0, 0), {}, false},
        {"block_ball_before_the_pocket", Vector3(0.4f, 0, 0), {}, false},
        {"block_ball_aside", Vector3(0.0f, 0, 0.3f), {}, true},
        {"target_before_the_pocket", {}, Vector3(0.4f, 0, 0), false},
    };
    for (const Case& c : cases) {
        Position p;
        p.table = "ClassicTable";
        p.cueBall = Vector3(-0.5f, 0, 0);
        p.targets.push_back({"Ball1", Vector3(0.1f, 0, 0)});
        if (c.target) p.targets.push_back({"Ball2", *c.target});
        if (c.blocker) p.blockers.push_back({"BlockBall0", *c.blocker});
        p.pockets.push_back(Vector3(0.9f, 0, 0));
        bool open = false;
        for (const levelbot::PotLine& line : levelbot::PotLines(p)) open = open || line.target == 0;
        EXPECT_EQ(open, c.open) << c.name;
    }
}

// A shot that pots but loses the level is never the one kept, however early it comes.
TEST(ShotSearch, APotThatLosesTheLevelIsNotChosen) {
    Position p;
    p.table = "ClassicTable";
    p.cueBall = Vector3(-0.5f, 0, 0);
    p.targets = {{"Ball1", Vector3(0.1f, 0, 0)}, {"Ball2", Vector3(0.2f, 0, 0.3f)}};
    p.pockets = {Vector3(1.07f, 0, 0.52f), Vector3(0.9f, 0, 0)};
    int calls = 0;
    const levelbot::SearchResult pick = levelbot::ChooseShot(p, 1, [&](const levelbot::Shot&) {
        levelbot::Outcome o;
        o.potted = 1;
        o.after = p;
        o.after.targets.pop_back();
        o.levelLost = ++calls == 1;  // the first shot tried pots and loses
        return o;
    });
    EXPECT_GE(pick.tried, 2);
    EXPECT_FALSE(pick.outcome.levelLost);
}

}  // namespace
