// The cue on the table: where it stands, how the controls turn it, the strike and its timing,
// the model swap and the round start.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/events/EventBus.h"
#include "engine/events/EventListener.h"
#include "engine/render/MeshRenderer.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/gamescene/GameScene.h"
#include "flow/items/ItemManager.h"
#include "framework/config/ConfigTables.h"
#include "physics/solver/MathUtil.h"
#include "tests/game/support/AimFixture.h"

using namespace Billiard;

namespace {

class CueEvents : public EventListener {
    EVENT_LISTENER(CueEvents, EventListener) {
        bind.On(GameEventEnum::PoolCueReady, &CueEvents::OnReady);
        bind.On(GameEventEnum::KickBall, &CueEvents::OnKick);
        bind.On(GameEventEnum::GameDragPoolCueAngle, &CueEvents::OnDragAngle);
    }
    int ready = 0, kicks = 0;
    std::vector<float> dragAngles;
    void OnReady() { ++ready; }
    void OnKick() { ++kicks; }
    void OnDragAngle(float a) { dragAngles.push_back(a); }
};

class PoolCueTest : public AimTest {
protected:
    void SetUp() override {
        AimTest::SetUp();
        cueEvents = GameObject::Create("CueEvents")->AddComponent<CueEvents>();
        GlobalValue::SetCurLevelID("5");
    }
    // The cue ball at the head spot, a ball ahead, the cue aiming at it; the first round is on.
    void StartLevel(Vector3 heading = Vector3(1, 0, 0)) {
        scene.AddBall(0, Vector3(-0.6f, 0, 0));
        target = scene.AddBall(1, Vector3(0.0f, 0, 0.3f));
        StartWithCue(heading);
        ASSERT_TRUE(cue());
    }
    // A drag step around the cue ball of `angle` degrees, clockwise seen from above: the cue's
    // turn angle (the angle from the new pointer ray to the old one).
    void Drag(float angle) {
        const Vector2 w = Screen(cueBall()->position());
        const Vector2 from = w + Vector2(120, 0);
        const float a = -angle * Mathf::Deg2Rad;
        const Vector2 to = w + Vector2(120 * std::cos(a), 120 * std::sin(a));
        cue()->OnCushionDrag(from, to);
    }
    static float Turned(float before, float after) {
        float d = after - before;
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        return d;
    }

    CueEvents* cueEvents = nullptr;
    Ball* target = nullptr;
};

}  // namespace

TEST_F(PoolCueTest, StandsBehindTheCueBallPulledBackByTheForce) {
    StartLevel();
    const struct {
        float percent;
        float behind;
    } cases[] = {{0.0f, 0.2f}, {0.5f, 0.7f}, {1.0f, 1.2f}};
    for (const auto& c : cases) {
        GlobalValue::PoolCueForcePercent = c.percent;
        EventBus::Send(GameEventEnum::BallKickForceChange);
        const Vector3 p = cue()->transform()->position();
        EXPECT_NEAR(p.y, cue()->height, 1e-6f);
        EXPECT_TRUE(Near(p, cueBall()->position() - Vector3(c.behind, -cue()->height, 0), 1e-5f)) << c.percent;
    }
}

TEST_F(PoolCueTest, DragTurnsTheCueByTheSweptAngleWithinItsLimits) {
    StartLevel(Vector3(0, 0, 1));  // at nothing: no ball selected
    const float damp = ConfigManager::Instance()->globalConfig()->globalSetting.PreciseAimSpeedDamp;
    struct Case {
        const char* name;
        bool selected;
        float swept, turned;
    } cases[] = {
        {"a_tenth_of_a_degree_is_ignored", false, 0.1f, 0.0f},
        {"just_over_a_tenth_turns", false, 0.11f, 0.11f},
        {"free_turn_stops_at_25", false, 40.0f, 25.0f},
        {"free_turn_the_other_way", false, -30.0f, -25.0f},
        {"selected_ball_turns_finely", true, 20.0f, std::min(20.0f * std::min(1.0f, damp), 10.0f)},
        {"selected_ball_stops_at_10", true, 40.0f, std::min(40.0f * std::min(1.0f, damp), 10.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cue()->curSelectedBall = c.selected ? target : nullptr;
        cueEvents->dragAngles.clear();
        const float before = Yaw(cue());
        Drag(c.swept);
        // The heading follows the finger round the cue ball.
        EXPECT_NEAR(Turned(before, Yaw(cue())), c.turned, 0.02f);
        if (c.turned == 0.0f) {
            EXPECT_TRUE(cueEvents->dragAngles.empty());
        } else {
            ASSERT_EQ(cueEvents->dragAngles.size(), 1u);
            EXPECT_NEAR(cueEvents->dragAngles[0], c.turned, 0.02f);
        }
    }
}

TEST_F(PoolCueTest, AimingControlsTurnTheCueOnlyWhileAiming) {
    StartLevel(Vector3(0, 0, 1));
    const float damp = ConfigManager::Instance()->globalConfig()->globalSetting.PreciseAimSpeedDamp;
    // The wheel: degrees as sent, finer the further the selected ball.
    float before = Yaw(cue());
    EventBus::Send(GamePanelEventEnum::ScrollDirection, -2.0f);
    EXPECT_NEAR(Turned(before, Yaw(cue())), -2.0f, 1e-3f);
    cue()->curSelectedBall = target;
    const float D = Vector3::Distance(cueBall()->position(), target->position());
    before = Yaw(cue());
    cue()->OnScrollDirection(4.0f);
    EXPECT_NEAR(Turned(before, Yaw(cue())), 4.0f * std::atan(0.5f / D * damp), 1e-3f);

    // Outside aiming, or with a removal pending, nothing turns it.
    game()->SetState(GameState::UpdateBallAfterKick);
    before = Yaw(cue());
    cue()->OnScrollDirection(5.0f);
    Drag(8.0f);
    EXPECT_FLOAT_EQ(Yaw(cue()), before);
    game()->SetState(GameState::AimBall);
    GlobalValue::WaitClearBall = 1;
    Drag(8.0f);
    EXPECT_FLOAT_EQ(Yaw(cue()), before);
}

TEST_F(PoolCueTest, FirstTutorialStopsTheTurnOnceAt88Point7) {
    StartLevel();
    GlobalValue::Guide1Step = Guide1StepEnum::GuideSceneLoaded;
    cue()->transform()->SetRotation(Quaternion::Euler(0, 80, 0));
    cue()->UpdateDirectionByAngle(20);
    EXPECT_NEAR(cue()->transform()->eulerAngles().y, 88.7f, 1e-3f);
    cue()->UpdateDirectionByAngle(5);
    EXPECT_NEAR(cue()->transform()->eulerAngles().y, 93.7f, 1e-3f);
}

TEST_F(PoolCueTest, TappingTheClothOrABallPointsTheCueAtIt) {
    StartLevel(Vector3(0, 0, 1));
    const Vector3 spot(0.4f, 0, -0.3f);
    cue()->SetDirectionFacePoint(spot);
    EXPECT_TRUE(Near(cue()->transform()->forward(), (spot - cueBall()->position()).normalized(), 1e-5f));
    EventBus::Send(GameEventEnum::SelectBall, target);
    EXPECT_EQ(cue()->curSelectedBall.get(), target);
    EXPECT_TRUE(Near(cue()->transform()->forward(), (target->position() - cueBall()->position()).normalized(), 1e-5f));
    ASSERT_TRUE(cue()->lineCollisionInfo);
    EXPECT_EQ(cue()->lineCollisionInfo->collideBall.get(), target);
}

TEST_F(PoolCueTest, StrikeHitsAfterPointOneTwoSecondsAndReportsReadyAtTheEnd) {
    StartLevel();
    GlobalValue::PoolCueForcePercent = 0.5f;
    GlobalValue::PoolCueForce = 0.7f;
    EventBus::Send(GamePanelEventEnum::KickBall);
    EXPECT_FALSE(cue()->ready);
    EXPECT_TRUE(game()->IsState(GameState::PoolCueMove));
    EXPECT_FALSE(aim()->gameObject()->activeSelf());
    EXPECT_EQ(cueEvents->kicks, 1);
    // 0.1 s in: the cue is still on its way.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(cueBall()->velocity(), Vector3::zero);
    Frame();
    Frame();
    // The tip has met the ball: it is struck along the cue and the balls roll.
    EXPECT_TRUE(game()->IsState(GameState::UpdateBallAfterKick));
    EXPECT_GT(cueBall()->velocity().x, 0.5f);
    EXPECT_TRUE(cue()->isFade);
    // The retreat takes 0.4 s, the fade as long; then the cue goes and says it is ready.
    for (int i = 0; i < 18 && cueEvents->ready == 0; ++i) Frame();
    EXPECT_EQ(cueEvents->ready, 0);
    for (int i = 0; i < 4 && cueEvents->ready == 0; ++i) Frame();
    EXPECT_EQ(cueEvents->ready, 1);
    EXPECT_TRUE(cue()->ready);
    EXPECT_FALSE(cue()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cue()->fadeAlpha, 0.0f);
    for (MeshRenderer* r : cue()->gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        EXPECT_FLOAT_EQ(r->material()->GetFloat("_Alpha"), 0.0f);
    }
}

TEST_F(PoolCueTest, AShootEventWithoutACueBallOnlyLogs) {
    StartLevel();
    cue()->whiteBall = nullptr;
    EventBus::Send(GamePanelEventEnum::KickBall);
    EXPECT_TRUE(cue()->ready);
    EXPECT_TRUE(log.AnyContains("KickBall : no ball selected"));
}

TEST_F(PoolCueTest, EquippingAnotherCueSwapsTheModelKeepingItsState) {
    StartLevel();
    // The game scene hands out the model of the cue now equipped.
    GameObject::Create("GameScene")->AddComponent<GameScene>();
    PoolCueManager* cues = PoolCueManager::Instance();
    const std::string before = cues->GetEquipPoolCueID();
    PoolCue* old = cue();
    const Ref<PoolCue> oldRef = old;
    EventBus::Send(GamePanelEventEnum::PoolCueEquipChange, before);
    EXPECT_EQ(cue(), old);

    old->curSelectedBall = target;
    ItemManager::Instance()->AddItemCount("cue3", 1);
    cues->SetEquip("cue3");
    PoolCue* next = cue();
    ASSERT_NE(next, old);
    ASSERT_TRUE(next->data);
    EXPECT_EQ(next->data->cueid, "cue3");
    EXPECT_EQ(next->gameObject()->name(), next->data->prefab);
    EXPECT_EQ(next->curSelectedBall.get(), target);
    EXPECT_TRUE(next->ready);
    EXPECT_TRUE(Near(next->transform()->position(), old->transform()->position(), 1e-6f));
    EXPECT_EQ(next->gameObject()->layer(), LayerMask::NameToLayer("PoolCue"));
    Frame();
    EXPECT_FALSE(oldRef) << "the old model went back to the scene";
    cues->SetEquip(before);
}
