/*
 * Calls the cue ball's strike, contact and pocket handlers directly and checks what each leaves
 * behind. Strikes are judged by the ball's velocity and spin, contacts by the velocity of the
 * touched ball, and event reports by reading the captured log. Cue sets up ball 0 for a case and
 * Tracked filters the log, so tests clear the log shortly before the call whose reports they
 * check. The kick area is global state, so SetUp puts it back to the centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "balls/BallKickArea.h"
#include "balls/WhiteBall.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Hole.h"
#include "tests/game/balls/BallFixture.h"

using namespace Billiard;

namespace {

const GlobalConfig::GlobalSetting& Tuning() { return ConfigManager::Instance()->globalConfig()->globalSetting; }

class WhiteBallTest : public BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        GlobalValue::BallKickArea = BallKickArea::Center;
    }
    OpenBall<WhiteBall>* Cue(Vector3 p = {}) { return StartedBall<WhiteBall>(0, p, BallType::White); }
    // Keeps the messages that begin with the tracking prefix and cuts it off. The prefix is 20
    // characters long, so a change to it needs a change to the 20 as well.
    std::vector<std::string> Tracked() const {
        std::vector<std::string> out;
        for (const std::string& m : log.Messages(LogType::Log))
            if (m.rfind("[HVSDK]TrackEvent : ", 0) == 0) out.push_back(m.substr(20));
        return out;
    }
};

}  // namespace

// A centred strike sends the ball straight along the cue at 2 M V0 / (m (1 + m/M)) with no spin;
// a hit above the centre adds forward roll, a hit to one side adds side spin about the vertical.
TEST_F(WhiteBallTest, StrikeSetsTheSolversVelocityAndSpin) {
    struct Case {
        const char* name;
        Vector3 dir;
        Vector3 impact;
    } cases[] = {
        {"centre_along_z", {0, 0, 1}, {0, 0, 0}},
        {"centre_along_x", {1, 0, 0}, {0, 0, 0}},
        {"centre_diagonal_back", Vector3(-1, 0, -1).normalized(), {0, 0, 0}},
        {"top_spin", {1, 0, 0}, {0, 0.8f, 0}},
        {"draw", {0, 0, -1}, {0, -0.8f, 0}},
        {"right_english", {0, 0, 1}, {0.6f, 0, 0}},
        {"left_english", {0, 0, 1}, {-0.6f, 0, 0}},
    };
    for (const Case& c : cases) {
        OpenBall<WhiteBall>* cue = Cue();
        const float F = 0.9f;
        cue->OnCueImpact(F, c.dir, c.impact);
        EXPECT_EQ(cue->m_state, BallState::Sliding) << c.name;
        EXPECT_TRUE(cue->moving) << c.name;

        const Vector3 v = cue->velocity(), w = cue->angularVelocity();
        EXPECT_LT(Vector3::Angle(v, c.dir), 0.01f) << c.name;
        const float m = cue->mass, M = Tuning().m_cue;
        if (c.impact == Vector3::zero) {
            // With equal masses the divisor would be 2m and the speed would come out as F, 0.9
            // here. The off-centre cases skip both magnitude checks.
            EXPECT_NEAR(v.magnitude(), 2 * M * F / (m * (1 + m / M)), 1e-4f) << c.name;
            EXPECT_LT(w.magnitude(), 1e-4f) << c.name;
        }
        // Forward roll turns the ball about the horizontal axis that rolling along v would use.
        const Vector3 rollAxis = Vector3(c.dir.z, 0, -c.dir.x);
        const float roll = Vector3::Dot(w, rollAxis);
        // In top_spin dir is (1,0,0), so the axis is (0,0,-1) and w.z must be below -1. In draw
        // the axis is (-1,0,0) and the roll must be negative, so w.x must exceed 1. A roll between
        // -1 and 1 counts as none, which centre and side hits must show.
        const float expectedRoll = c.impact.y > 0 ? 1.0f : c.impact.y < 0 ? -1.0f : 0.0f;
        EXPECT_EQ(roll > 1 ? 1.0f : roll < -1 ? -1.0f : 0.0f, expectedRoll) << c.name;
        // Side spin about the vertical, turning against the side that was hit.
        const float expectedSide = c.impact.x > 0 ? -1.0f : c.impact.x < 0 ? 1.0f : 0.0f;
        EXPECT_EQ(w.y > 1e-3f ? 1.0f : w.y < -1e-3f ? -1.0f : 0.0f, expectedSide) << c.name;
    }
}

TEST_F(WhiteBallTest, SpecialSpinAreasAreReportedAtTheStrike) {
    // The suffix does not follow the area number: 3 sends shot_2 and 6 sends shot_4, while 0 and 2
    // send nothing.
    struct Case {
        int area;
        const char* data;  // null: nothing sent
    } cases[] = {{1, "action,shot_1"}, {2, nullptr},         {3, "action,shot_2"}, {4, "action,shot_3"},
                 {5, "action,shot_5"}, {6, "action,shot_4"}, {0, nullptr}};
    for (const Case& c : cases) {
        OpenBall<WhiteBall>* cue = Cue();
        GlobalValue::BallKickArea = static_cast<BallKickArea>(c.area);
        log.Clear();
        cue->OnCueImpact(0.5f, Vector3(0, 0, 1), Vector3::zero);
        const std::vector<std::string> sent = Tracked();
        if (!c.data) {
            EXPECT_TRUE(sent.empty()) << c.area;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.area;
            EXPECT_EQ(sent[0], std::string("shot_special_cue_ball:") + c.data) << c.area;
        }
    }
}

TEST_F(WhiteBallTest, OnlyTheFirstContactWithThePredictedBallIsSteered) {
    struct Case {
        const char* name;
        bool aimed;      // the aiming line predicted a ball
        bool hitsAimed;  // and the cue ball touches that one first
        bool steered;
    } cases[] = {{"hits_the_predicted_ball", true, true, true},
                 {"hits_another_ball", true, false, false},
                 {"line_hit_no_ball", false, false, false}};
    for (const Case& c : cases) {
        OpenBall<WhiteBall>* cue = Cue();
        Ball* predicted = StartedBall(3, Vector3(0.3f, 0, 0));
        Ball* other = StartedBall(4, Vector3(-0.3f, 0, 0));
        // Both balls carry a steering direction, so having one is not enough: the touched ball
        // must also be the one in aimBall.
        predicted->firstByWhiteBallCollideDir = Vector3(0.6f, 0, 0.8f);
        other->firstByWhiteBallCollideDir = Vector3(0.6f, 0, 0.8f);
        if (c.aimed) cue->aimBall = predicted;
        Ball* touched = c.hitsAimed ? predicted : other;
        touched->SetVelocity(Vector3(2, 0, 0));
        touched->SetAngularVelocity(Vector3(1, 2, 3));

        cue->OnCollideOtherBall(touched);
        // Steering keeps the speed and replaces the direction: speed 2 along the unit vector (0.6,
        // 0, 0.8) gives (1.2, 0, 1.6).
        const Vector3 expected = c.steered ? Vector3(1.2f, 0, 1.6f) : Vector3(2, 0, 0);
        EXPECT_LT(Vector3::Distance(touched->velocity(), expected), 1e-5f) << c.name;
        EXPECT_EQ(touched->angularVelocity(), Vector3(1, 2, 3)) << "spin as the response left it: " << c.name;
        // The first contact uses up the prediction whichever ball it was, so in hits_another_ball
        // the later touch of the predicted ball must not steer it.
        EXPECT_FALSE(cue->aimBall) << c.name;

        // A second contact with the predicted ball is never steered.
        predicted->SetVelocity(Vector3(0, 0, -1));
        cue->OnCollideOtherBall(predicted);
        EXPECT_EQ(predicted->velocity(), Vector3(0, 0, -1)) << c.name;
    }
}

TEST_F(WhiteBallTest, PocketedCueBallIsReportedAndLeavesPlayUntilTheNextRound) {
    GlobalValue::SetCurLevelID("17");
    OpenBall<WhiteBall>* cue = Cue(Vector3(0.9f, 0, 0.4f));
    Hole* hole = Make("Hole", Vector3(0.95f, 0, 0.45f))->AddComponent<Hole>();
    // The frame runs before the log is cleared, so events from setting up the ball and hole stay
    // out of the comparison below, which demands exactly one.
    Frame();
    log.Clear();
    cue->OnDropInHodeStart(hole);
    EXPECT_EQ(Tracked(), std::vector<std::string>{"whiteBallEnter:action,level_17"});
    cue->OnDropInHodeAnimEnd();
    EXPECT_FALSE(cue->gameObject()->activeSelf());
}
