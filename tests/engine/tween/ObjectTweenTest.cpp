/*
 * Runs tweens on scene objects frame by frame and checks the values reached, and what happens when
 * the target is destroyed, killed or completed early. Each test creates objects, starts tweens on
 * them and advances time with EngineLoop::RunFrames(count, seconds per frame), so positions follow
 * from frame counts and not from the real clock. The tween list in TweenManager is shared, so the
 * fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/time/EngineLoop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/EngineFixture.h"

namespace {

class ObjectTweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TweenManager::KillAll();
    }
    void TearDown() override {
        // Tweens go before the engine is torn down, so none is left running for the next test.
        TweenManager::KillAll();
        EngineTest::TearDown();
    }
};

// The Ref is copied into the coroutine, but granted and log are references, so the caller's
// variables must outlive the task.
Task<> FlyAndGrant(Ref<Transform> star, int& granted, std::vector<std::string>& log) {
    log.push_back("fly");
    // Yields true when the tween ran to its end and false when it was killed.
    const bool completed = co_await TweenLocalMove(star.get(), {0, 100, 0}, 0.5f);
    // The screen may be gone by now: the grant must still happen.
    ++granted;
    log.push_back(completed ? "landed" : "killed");
}

}  // namespace

TEST_F(ObjectTweenTest, DestroyedTargetSkipsWritesAndStillCompletes) {
    GameObject* panel = GameObject::Create("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    int completions = 0, updates = 0;
    TweenFade(group, 0.0f, 1.0f)->SetEase(Ease::Linear)->OnUpdate([&] { ++updates; })->OnComplete([&] {
        ++completions;
    });
    // Five frames of 0.1 s are half of the 1 s fade from 0 to 1, hence alpha 0.5.
    EngineLoop::RunFrames(5, 0.1f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    const int updatesBefore = updates;
    Object::Destroy(panel);  // goes at the end of this frame
    // The first of these frames still updates the panel and then destroys it. Time now stands at
    // 0.9 s, so the tween has not completed.
    EngineLoop::RunFrames(4, 0.1f);
    EXPECT_EQ(completions, 0);
    // Reaches 1.1 s; the spare frame keeps rounding in the summed time from delaying the
    // completion.
    EngineLoop::RunFrames(2, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, updatesBefore + 1) << "only the frame before the destruction took effect";
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(ObjectTweenTest, AwaitedFlightGrantsAfterItsObjectIsGone) {
    GameObject* star = GameObject::Create("Star");
    int granted = 0;
    std::vector<std::string> log;
    Task<> t = FlyAndGrant(star->transform(), granted, log);
    EngineLoop::RunFrames(2, 0.1f);
    Object::Destroy(star);
    // Totals 0.7 s for a 0.5 s flight. The log must say "landed": losing the target doesn't count
    // as a kill.
    EngineLoop::RunFrames(5, 0.1f);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"fly", "landed"}));
}

TEST_F(ObjectTweenTest, KillAndCompleteByTarget) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    TweenLocalMove(a->transform(), {10, 0, 0}, 1.0f);
    TweenScale(a->transform(), 2.0f, 1.0f);
    TweenLocalMove(b->transform(), {10, 0, 0}, 1.0f);
    EngineLoop::RunFrames(1, 0.1f);
    // Completes both tweens of A and returns their number. The end values are in place at once,
    // with no further frame, and B's tween is untouched.
    EXPECT_EQ(TweenManager::Complete(a->transform()), 2);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(a->transform()->localScale().y, 2.0f);
    EXPECT_TRUE(TweenManager::IsTweening(b->transform()));
    EXPECT_EQ(TweenManager::Kill(b->transform()), 1);
    // Kill leaves the object where it had got to, unlike Complete, and later frames must not move
    // it.
    const float stopped = b->transform()->localPosition().x;
    EngineLoop::RunFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, stopped);
}

TEST_F(ObjectTweenTest, RotationModes) {
    struct Case {
        RotateMode mode;
        Vector3 to;
        float at;         // seconds into a 1 s linear tween
        float expectedZ;  // local euler z read back in [0, 360)
    };
    // FastBeyond360 makes the full turn, so a quarter of the time gives 90. Fast goes from 0 to
    // 270 by way of -90, so halfway is -45, read back as 315.
    const Case cases[] = {
        {RotateMode::FastBeyond360, {0, 0, 360}, 0.25f, 90.0f},
        {RotateMode::FastBeyond360, {0, 0, 360}, 0.75f, 270.0f},
        {RotateMode::Fast, {0, 0, 270}, 0.5f, 315.0f},        // the short way: -90 degrees
        {RotateMode::LocalAxisAdd, {0, 0, 90}, 0.5f, 75.0f},  // from 30, adding 45
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Wheel");
        if (c.mode == RotateMode::LocalAxisAdd) go->transform()->SetLocalEulerAngles({0, 0, 30});
        TweenLocalRotate(go->transform(), c.to, 1.0f, c.mode)->SetEase(Ease::Linear);
        // Adding 0.5 rounds to the nearest count before the cast cuts off the fraction: 0.75 /
        // 0.05 may come out just under 15 and would otherwise give 14 frames.
        EngineLoop::RunFrames(static_cast<int>(c.at / 0.05f + 0.5f), 0.05f);
        EXPECT_NEAR(go->transform()->localEulerAngles().z, c.expectedZ, 0.05f) << static_cast<int>(c.mode);
        Object::DestroyImmediate(go);
    }
}

TEST_F(ObjectTweenTest, PathThroughWaypointsAtConstantSpeed) {
    GameObject* ball = GameObject::Create("Ball");
    // From the origin the legs are 1 and 3 long, so 4 units in 2 s is 2 units per second. At 1 s
    // the ball has covered 2 units: the whole first leg and 1 of the second, giving (1, 0, 1).
    TweenPathMove(ball->transform(), {{1, 0, 0}, {1, 0, 3}}, 2.0f, PathType::Linear)->SetEase(Ease::Linear);
    struct Sample {
        float t;
        Vector3 p;
    };
    // Total length 4: a quarter of the way is the first corner.
    const Sample samples[] = {{0.5f, {1, 0, 0}}, {1.0f, {1, 0, 1}}, {2.0f, {1, 0, 3}}};
    float now = 0.0f;
    for (const Sample& s : samples) {
        // Runs only the frames since the previous sample: 10, 10, then 20.
        EngineLoop::RunFrames(static_cast<int>((s.t - now) / 0.05f + 0.5f), 0.05f);
        now = s.t;
        const Vector3 p = ball->transform()->position();
        EXPECT_NEAR(p.x, s.p.x, 1e-3f) << s.t;
        EXPECT_NEAR(p.z, s.p.z, 1e-3f) << s.t;
    }
    // Catmull-Rom passes through its waypoints and bends between them.
    TweenPath curve({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}}, PathType::CatmullRom, 10);
    EXPECT_NEAR(curve.PointAt(0.5f).z, 1.0f, 1e-2f);
    // The two straight legs are each the square root of 2 long, so a path that bends must be
    // longer than their sum.
    EXPECT_GT(curve.length(), 2.0f * std::sqrt(2.0f));
}

TEST_F(ObjectTweenTest, AnchoredPositionAndSizeTweensOnRectTransforms) {
    GameObject* go = GameObject::Create("Bar");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({0, 40});
    // The height is 40 at both ends, so it must stay 40 while the width grows.
    TweenSizeDelta(rt, {200, 40}, 0.4f)->SetEase(Ease::Linear);
    TweenAnchorPosX(rt, -220.0f, 0.4f)->SetEase(Ease::OutSine);
    EngineLoop::RunFrames(2, 0.1f);
    EXPECT_NEAR(rt->sizeDelta().x, 100.0f, 1e-3f);
    // Halfway through, OutSine gives sin(45 degrees), about 0.707, so x is near -155.6 while the
    // linear width is exactly half. Both tweens run on one object without disturbing each other.
    EXPECT_NEAR(rt->anchoredPosition().x, -220.0f * std::sin(0.5f * 3.14159265f / 2.0f), 1e-2f);
    EXPECT_NEAR(rt->sizeDelta().y, 40.0f, 1e-4f);
}
