/*
 * Drives a Cushion through press, release and drag calls and checks which events reach a listener.
 * The fixture puts the game in the running, aiming state, adds the listener and the cushion, and
 * installs a scripted pointer before running a frame. Tests then advance fixed time in whole
 * frames, because a click depends on how long the press lasted. The game flow and the input source
 * are global, so tests set them explicitly and teardown detaches the source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "framework/events/EventCatalogue.h"
#include "physics/table/Cushion.h"
#include "tests/game/support/SceneFixture.h"

using namespace Billiard;

namespace {

// Records what was sent instead of reacting to it, so tests can tell one event from none and read
// the drag arguments.
class CushionEvents : public EventListener {
    EVENT_LISTENER(CushionEvents, EventListener) {
        bind.On(GameEventEnum::ClickCushion, &CushionEvents::OnClick);
        bind.On(GameEventEnum::DragCushion, &CushionEvents::OnDrag);
    }
    int clicks = 0;
    std::vector<std::pair<Vector2, Vector2>> drags;
    void OnClick() { ++clicks; }
    void OnDrag(Vector2 from, Vector2 to) { drags.emplace_back(from, to); }
};

class CushionTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SetFlow(true, GameState::AimBall);
        events = Make("Listener")->AddComponent<CushionEvents>();
        cushion = Make("Cushion")->AddComponent<Cushion>();
        input = std::make_shared<ScriptedInputSource>();
        Input::SetSource(input);
        Frame();
    }
    void TearDown() override {
        // Input holds the source statically, so it is detached here or it would outlive this test
        // and feed the next.
        Input::SetSource(nullptr);
        SceneTest::TearDown();
    }
    // Fixed steps of 0.02 s until `seconds` of fixed time have passed.
    void Wait(float seconds) {
        // Adding 0.5 rounds to the nearest step count. 0.24 s means 12 steps; plain truncation
        // could give 11 if the float quotient lands just below 12.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Frame();
    }

    static void SetFlow(bool running, GameState state) {
        GameManager::Instance()->IsRunning = running;
        GameManager::Instance()->SetState(state);
    }

    CushionEvents* events = nullptr;
    Cushion* cushion = nullptr;
    std::shared_ptr<ScriptedInputSource> input;
};

}  // namespace

TEST_F(CushionTest, AShortPressOnTheClothIsAClick) {
    // A hold of 0.1 s is 5 steps and still a click, while 0.24 s is 12 steps and too long. The
    // ball case is held as briefly as the first, so only onBall can suppress its click.
    struct Case {
        const char* name;
        float held;
        bool onBall;
        int clicks;
    } cases[] = {
        {"quick_tap", 0.1f, false, 1},
        {"held_too_long", 0.24f, false, 0},
        {"ball_tapped", 0.1f, true, 0},
    };
    Wait(0.4f);  // well past the start, so a ball press (time 0) is long ago
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one listener, so the count starts afresh for each.
        events->clicks = 0;
        cushion->SetSelected(true, c.onBall);
        Wait(c.held);
        cushion->OnRelease();
        EXPECT_EQ(events->clicks, c.clicks);
        EXPECT_FALSE(cushion->isSelected);
    }
}

TEST_F(CushionTest, PressRemembersThePointerAndDragsAreSentWhileAiming) {
    input->Hover(Vector2(320, 200));
    // Hover only scripts the pointer; the update must come before the press for Input to report
    // the new position.
    Input::Update();
    cushion->SetSelected(true, false);
    EXPECT_TRUE(cushion->isSelected);
    EXPECT_EQ(cushion->preMousePos, Vector2(320, 200));
    // Exact equality holds because no frame runs between the press and this check.
    EXPECT_EQ(cushion->pressTime, Time::fixedTime());
    cushion->OnDrag(Vector2(1, 2), Vector2(3, 4));
    // Stops the test if nothing was sent, since the next line indexes the first drag.
    ASSERT_EQ(events->drags.size(), 1u);
    EXPECT_EQ(events->drags[0].second, Vector2(3, 4));
}

TEST_F(CushionTest, TouchesAreIgnoredUnlessTheRunningLevelWaitsForAiming) {
    // Each case breaks one of the two conditions: the first keeps the aiming state but is not
    // running, the others run in a different state.
    struct Case {
        const char* name;
        bool running;
        GameState state;
    } cases[] = {
        {"paused_while_aiming", false, GameState::AimBall},
        {"running_during_the_strike", true, GameState::PoolCueMove},
        {"running_after_the_shot", true, GameState::UpdateBallAfterKick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFlow(c.running, c.state);
        cushion->SetSelected(true, false);
        EXPECT_FALSE(cushion->isSelected);
        // Release and drag are called although the press was refused, so neither may send an event
        // on its own. The counters are not reset between cases because they must stay at zero
        // throughout.
        cushion->OnRelease();
        cushion->OnDrag(Vector2(1, 2), Vector2(3, 4));
        EXPECT_EQ(events->clicks, 0);
        EXPECT_TRUE(events->drags.empty());
    }
}
