/*
 * Steps the engine loop by hand with fixed frame lengths and checks in which frame a suspended
 * coroutine goes on. The helper coroutines write lines stamped with the frame number to the shared
 * trace, and the tests compare that trace after a known number of frames. Results, exceptions, a
 * destroyed object and an engine reset are each followed through tasks that wait on one another.
 */
#include <stdexcept>

#include "engine/async/Coroutine.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

namespace {

class Ball : public MonoBehaviour {
public:
    int kicks = 0;
};

std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

// The body runs at the call up to the first wait, so "start" carries the frame of the caller. The
// ball is held as a Ref because it may be destroyed during the delay; it has to be tested again
// after the co_await.
Task<> DelayThenTouch(Ref<Ball> ball, int ms) {
    Trace().push_back(At("start"));
    co_await Delay(ms);
    Trace().push_back(At(ball ? "alive" : "gone"));
    if (ball) ++ball->kicks;
}

Task<int> Twice(int v) {
    co_await NextFrame();
    co_return v * 2;
}

Task<int> Chain() {
    const int a = co_await Twice(3);
    const int b = co_await Twice(a);
    co_return a + b;
}

// The text is taken by value: it is read after the suspension, when a temporary passed by the
// caller no longer exists.
Task<> Fails(std::string why) {
    co_await NextFrame();
    throw std::runtime_error(why);
}

Task<> AwaitsFailure() {
    try {
        co_await Fails("inner");
    } catch (const std::runtime_error& e) {
        Trace().push_back(std::string("caught ") + e.what());
    }
}

using TaskTest = EngineTest;

TEST_F(TaskTest, DelayResumesOnTheRightFrame) {
    // A delay ends in the first frame whose summed time reaches it: 30 ms at 0.02 s per frame is
    // short after frame 1 (0.02) and done in frame 2 (0.04).
    struct Case {
        int ms;
        float dt;
        int frame;
    } cases[] = {{500, 0.1f, 5}, {500, 0.02f, 25}, {30, 0.02f, 2}, {1, 0.25f, 1}};
    for (const Case& c : cases) {
        EngineLoop::Reset();
        Trace().clear();
        Ball* ball = GameObject::Create("ball")->AddComponent<Ball>();
        // The returned task is dropped at once, yet the coroutine still has to finish.
        DelayThenTouch(ball, c.ms);
        EngineLoop::RunFrames(c.frame + 3, c.dt);
        EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"start@0", "alive@" + std::to_string(c.frame)}))
            << c.ms << " ms at dt " << c.dt;
        EXPECT_EQ(ball->kicks, 1);
    }
    // Delay(0) does not wait.
    Trace().clear();
    // Both lines must be there without a single step.
    DelayThenTouch(nullptr, 0);
    EXPECT_EQ(TakeTrace().size(), 2u);
}

TEST_F(TaskTest, OutlivesItsObjectAndSeesItAsNull) {
    GameObject* go = GameObject::Create("ball");
    Ball* ball = go->AddComponent<Ball>();
    Task<> t = DelayThenTouch(ball, 300);
    EngineLoop::Step(0.1f);
    Object::Destroy(go);  // goes at the end of frame 2
    // These are frames 2 to 4. The ball goes in frame 2 and the 300 ms are over in frame 3, so the
    // Ref already reads null on resuming.
    EngineLoop::RunFrames(3, 0.1f);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"start@0", "gone@3"}));
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(t.IsFaulted());
}

TEST_F(TaskTest, AwaitsOtherTasksAndReturnsValues) {
    // Twice(3) gives 6 in frame 1, Twice(6) gives 12 in frame 2, and 6 + 12 is 18.
    Task<int> t = Chain();
    EXPECT_FALSE(t.IsCompleted());
    EngineLoop::RunFrames(3, 0.1f);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 18);

    TaskCompletionSource<std::string> source;
    std::string got;
    // Everything comes in as a parameter, since a coroutine copies its parameters into its frame,
    // while captures stay in the lambda object.
    auto waiter = [](Task<std::string> pending, std::string* out) -> Task<> { *out = co_await pending; };
    Task<> w = waiter(source.task(), &got);
    EXPECT_FALSE(w.IsCompleted());
    source.SetResult("tween done");
    EXPECT_TRUE(w.IsCompleted()) << "completion resumes the waiter inside SetResult";
    EXPECT_EQ(got, "tween done");
}

TEST_F(TaskTest, ExceptionEndsOnlyThatTaskAndIsLoggedOnce) {
    Ball* ball = GameObject::Create("ball")->AddComponent<Ball>();
    Task<> bad = Fails("lost");
    Task<> good = DelayThenTouch(ball, 300);
    Task<> catcher = AwaitsFailure();
    EngineLoop::RunFrames(5, 0.1f);
    EXPECT_TRUE(bad.IsFaulted());
    EXPECT_TRUE(good.IsCompleted());
    EXPECT_FALSE(good.IsFaulted());
    EXPECT_EQ(ball->kicks, 1);
    ASSERT_EQ(errors.size(), 1u) << "the caught one is not logged";
    EXPECT_NE(errors[0].find("lost"), std::string::npos);
    const auto trace = TakeTrace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "caught inner"), trace.end());
}

class Waiter : public MonoBehaviour {
public:
    Coroutine ForTask(Task<int> t) {
        co_await t;
        Trace().push_back(At("task done"));
    }
};

// Counts the frames it was part of that are gone.
struct FrameGone {
    int* count;
    // Runs however the frame ends, also when it is destroyed while suspended.
    ~FrameGone() { ++*count; }
};

Task<> Innermost(int* gone) {
    FrameGone g{gone};
    co_await Delay(10000);
    Trace().push_back("innermost resumed");
}

Task<> Outer(int* gone) {
    FrameGone g{gone};
    co_await Innermost(gone);
    Trace().push_back("outer resumed");
}

Task<> Outermost(int* gone) {
    FrameGone g{gone};
    co_await Outer(gone);
    Trace().push_back("outermost resumed");
}

// A reset destroys a waiting task and, with it, the tasks waiting on that one: nothing resumes
// and no frame is left behind.
TEST_F(TaskTest, ResetTakesTheTasksWaitingOnAWaitingTaskAlong) {
    int gone = 0;
    Outermost(&gone);
    EngineLoop::RunFrames(2, 0.1f);
    EXPECT_EQ(gone, 0);
    EngineLoop::Reset();
    EXPECT_EQ(gone, 3);
    // That is 20 s, well past the 10 s delay, so a timer that survived the reset would show up in
    // the trace.
    EngineLoop::RunFrames(200, 0.1f);
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(TaskTest, CoroutineCanAwaitATask) {
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->ForTask(Twice(1)));
    EngineLoop::RunFrames(3, 0.1f);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"task done@1"}));
}

}  // namespace
