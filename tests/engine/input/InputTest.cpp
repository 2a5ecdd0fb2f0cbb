/*
 * Checks how Input turns the snapshots of a source into touches, mouse button states and a back
 * key. A test queues input first, on a scripted source or on SDL's event queue, and each
 * Input::Update() then advances one frame whose state is queried. The number and order of Update
 * calls is therefore part of every expectation. Input holds its state statically, so the fixture
 * resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

namespace {

class InputTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        script = std::make_shared<ScriptedInputSource>();
        Input::SetSource(script);
    }
    void TearDown() override { Input::Reset(); }

    // Shared with Input, so a test can keep queueing frames after the source has been handed over.
    std::shared_ptr<ScriptedInputSource> script;
};

}  // namespace

TEST_F(InputTest, ScriptedTapAndDragGoThroughTheTouchPhasesAndTheMouseButton) {
    // Each call queues one frame, so these six calls line up with the six rows of expected.
    // Hovering moves the pointer without producing a touch.
    script->Hover({10, 10});
    script->Touch({100, 200});
    script->Touch({100, 200});
    script->Touch({130, 180});
    script->Release();
    // The second release queues a frame without contact, which shows that Ended lasts for a single
    // frame.
    script->Release();

    // In rows with zero touches, phase, position and delta are fillers that the loop skips; the
    // three button flags are still compared. In the Ended row the touch still counts as 1 although
    // the button is no longer held.
    struct Frame {
        int touches;
        TouchPhase phase;
        Vector2 position, delta;
        bool held, down, up;
    } expected[] = {
        {0, TouchPhase::Began, {0, 0}, {0, 0}, false, false, false},
        {1, TouchPhase::Began, {100, 200}, {0, 0}, true, true, false},
        {1, TouchPhase::Stationary, {100, 200}, {0, 0}, true, false, false},
        {1, TouchPhase::Moved, {130, 180}, {30, -20}, true, false, false},
        {1, TouchPhase::Ended, {130, 180}, {0, 0}, false, false, true},
        {0, TouchPhase::Began, {0, 0}, {0, 0}, false, false, false},
    };
    int frame = 0;
    for (const Frame& e : expected) {
        SCOPED_TRACE(testing::Message() << "frame " << frame++);
        Input::Update();
        ASSERT_EQ(Input::touchCount(), e.touches);
        if (e.touches) {
            const Touch t = Input::GetTouch(0);
            EXPECT_EQ(t.fingerId, 0);
            EXPECT_EQ(t.phase, e.phase);
            EXPECT_EQ(t.position, e.position);
            EXPECT_EQ(t.deltaPosition, e.delta);
            EXPECT_EQ(Vector2(Input::mousePosition()), e.position);
        }
        EXPECT_EQ(Input::GetMouseButton(0), e.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
        EXPECT_FALSE(Input::GetMouseButton(1));
    }
    // The pointer stays where it was lifted after the script ends.
    Input::Update();
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(130, 180));
}

TEST_F(InputTest, BackKeyIsDownForOneFrameOnly) {
    script->PressBack();
    Input::Update();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The script has nothing left to deliver, so this frame must clear the key without an explicit
    // release.
    Input::Update();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, MultiTouchSwitchKeepsOnlyTheFingerAlreadyDown) {
    auto frame = [](std::initializer_list<InputSnapshot::Contact> contacts) {
        InputSnapshot s;
        s.contacts = contacts;
        return s;
    };
    for (bool multi : {true, false}) {
        SCOPED_TRACE(multi ? "multi-touch on" : "multi-touch off");
        // Both modes run inside one test, so the second pass needs fresh state and a new script of
        // its own.
        Input::Reset();
        script = std::make_shared<ScriptedInputSource>();
        Input::SetSource(script);
        Input::SetMultiTouchEnabled(multi);
        script->Push(frame({{3, {50, 50}}}));
        script->Push(frame({{1, {10, 10}}, {3, {55, 50}}}));  // a second finger joins, listed first
        script->Push(frame({{1, {10, 10}}}));                  // the first finger lifts

        Input::Update();
        ASSERT_EQ(Input::touchCount(), 1);
        Input::Update();
        if (multi) {
            ASSERT_EQ(Input::touchCount(), 2);
            // Touches keep the order in which the source lists them, so index 0 is the new finger
            // 1 and not the older finger 3.
            EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
            EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
        } else {
            ASSERT_EQ(Input::touchCount(), 1);
            // The touch is followed by finger id. Taking the first listed contact instead would
            // make it jump from (50, 50) to finger 1 at (10, 10).
            EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
        }
        Input::Update();
        // Finger 3 ends in both modes; with the switch off the new finger starts only now.
        bool sawEnd = false, sawBegin = false;
        for (const Touch& t : Input::touches()) {
            if (t.fingerId == 3) sawEnd = t.phase == TouchPhase::Ended;
            if (t.fingerId == 1) sawBegin = t.phase == TouchPhase::Began;
        }
        EXPECT_TRUE(sawEnd);
        // With multi-touch on, finger 1 already began in the second frame, so it can't be in Began
        // again here.
        EXPECT_EQ(sawBegin, !multi);
    }
}

TEST_F(InputTest, NoSourceMeansNoInput) {
    Input::SetSource(nullptr);
    Input::Update();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // An index beyond the touch count yields a touch with finger id 0 instead of failing.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

#include <SDL.h>

#include "engine/input/SdlInputSource.h"
#include "engine/render/Display.h"

TEST_F(InputTest, SdlClickBetweenTwoFramesIsStillSeenAsPressThenRelease) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    auto display = Display::OpenOffscreen();  // design size: window and canvas pixels agree
    ASSERT_NE(display, nullptr);
    auto source = std::make_shared<SdlInputSource>();
    Input::SetSource(source);

    // SDL_PushEvent copies the event into SDL's queue, so a local variable is enough. The zero
    // initialisation keeps unused fields defined.
    auto push = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    // Press and release are both queued before the first Update. The release has to wait for the
    // next frame, or code that polls once per frame would miss the click. Window y 20 becomes
    // canvas y 700, that is 720 - 20.
    push(SDL_MOUSEBUTTONDOWN, 100, 20);
    push(SDL_MOUSEBUTTONUP, 100, 20);
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&esc);

    Input::Update();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Window y grows downwards, canvas y upwards.
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(100, 700));
    Input::Update();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Input::Update();
    EXPECT_EQ(Input::touchCount(), 0);

    // Input lets go of the SDL source before the queue is emptied and the subsystem closed.
    // Flushing keeps leftover events from reaching a later test.
    Input::SetSource(nullptr);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
