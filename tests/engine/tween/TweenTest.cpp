/*
 * Drives float tweens and sequences through hand-made frames and compares the animated values, the
 * callback order and the result seen by awaiting coroutines with worked-out numbers. Time moves
 * only when a test calls Frames, TweenManager::Update, Step or Complete, so the results don't
 * depend on the clock. The fixture's factory binds a tween to a local variable of the test, and
 * the static TweenManager runs it from there. Because that manager is shared by the tests, the
 * fixture empties it before and after each one. Two small coroutines stand in for game sequences
 * that wait on a tween.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/time/EngineLoop.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::KillAll(); }
    void TearDown() override { TweenManager::KillAll(); }

    // The same dt goes in as scaled and as unscaled time, so tweens of both kinds advance alike
    // here. A test that needs the two to differ calls TweenManager::Update itself.
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) TweenManager::Update(dt, dt);
    }

    // A float tween on `value` with a target whose liveness the test controls.
    std::shared_ptr<Tweener<float>> FloatTween(float& value, float end, float duration, bool* alive = nullptr,
                                               const void* key = nullptr) {
        // Without an alive flag the liveness function stays empty, meaning the tween has no
        // liveness check. With one, the pointer is captured rather than its value, so a test can
        // flip the bool later and the running tween sees it.
        TweenTarget target{
            key, alive ? std::function<bool()>([alive] { return *alive; }) : std::function<bool()>()};
        // Getter and setter hold a reference to value, so the variable has to outlive any further
        // stepping of the tween.
        return TweenTo<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                              duration, target);
    }
};

// Fire-and-forget coroutine, enough to await a tween the way async sequences do.
struct Detached {
    struct promise_type {
        Detached get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body runs inside the call itself up to its first real suspension, which is why
        // "before" is already in the log when AwaitTween returns.
        std::suspend_never initial_suspend() { return {}; }
        // Staying suspended at the end keeps the frame allocated, so a test can still ask
        // handle.done() and must then call handle.destroy() itself. With suspend_never the frame
        // would free itself and both calls would touch freed memory.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

// The tween pointer is taken by value and so lives in the coroutine frame across the suspension.
// The log is a reference and has to outlive the coroutine.
Detached AwaitTween(TweenPtr tween, std::vector<std::string>& log) {
    log.push_back("before");
    const bool completed = co_await tween;
    log.push_back(completed ? "completed" : "killed");
}

// Awaits one tween, then starts and awaits a second, as a strike and its follow-through do.
Detached AwaitTwoTweens(TweenPtr first, std::function<TweenPtr()> second, std::vector<std::string>& log) {
    // The factory is a by-value std::function because the caller passes a temporary lambda that is
    // gone by the time the first await resumes. It is called only after the first tween has ended,
    // so the second tween is born inside whatever call ended the first.
    log.push_back(co_await first ? "first completed" : "first killed");
    log.push_back(co_await second() ? "second completed" : "second killed");
}

}  // namespace

TEST_F(TweenTest, KillAllAlsoEndsTheTweensItsKillsStart) {
    float a = 0, b = 0;
    std::vector<std::string> log;
    // A weak pointer watches the second tween without keeping it alive, so the last check can tell
    // whether anything else still owns it.
    std::weak_ptr<Tween> second;
    Detached run = AwaitTwoTweens(FloatTween(a, 1, 1), [&] {
        TweenPtr t = FloatTween(b, 1, 1);
        second = t;
        return t;
    }, log);
    // Killing the first tween resumes the coroutine within this call, and that starts the second
    // tween while KillAll is still at work. A pass over just the tweens present at the start would
    // leave the second one running and the log with a single entry.
    TweenManager::KillAll();
    EXPECT_EQ(log, (std::vector<std::string>{"first killed", "second killed"}));
    EXPECT_TRUE(run.handle.done());
    run.handle.destroy();
    EXPECT_TRUE(second.expired());
}

TEST_F(TweenTest, ValuesAtChosenTimesFollowTheEase) {
    struct Case {
        Ease ease;
        float at[4];  // after 0.25, 0.5, 0.75, 1.0 s of a 0 -> 10 tween of 1 s
    };
    // With t as the elapsed fraction, InQuad is 10 * t * t, so 0.25 gives 0.625. OutQuad is 10 *
    // (1 - (1 - t) * (1 - t)), so 0.25 gives 10 * (1 - 0.5625) = 4.375.
    const Case cases[] = {
        {Ease::Linear, {2.5f, 5.0f, 7.5f, 10.0f}},
        {Ease::InQuad, {0.625f, 2.5f, 5.625f, 10.0f}},
        {Ease::Unset, {4.375f, 7.5f, 9.375f, 10.0f}},  // the default ease, OutQuad
    };
    for (const Case& c : cases) {
        float v = 0.0f;
        auto t = FloatTween(v, 10.0f, 1.0f);
        // The Unset row skips SetEase altogether, so it checks what a tween does when nobody
        // chooses an ease.
        if (c.ease != Ease::Unset) t->SetEase(c.ease);
        for (float expected : c.at) {
            Frames(1, 0.25f);
            EXPECT_NEAR(v, expected, 1e-4f) << Easing::Name(c.ease);
        }
        EXPECT_FALSE(t->IsActive());
        EXPECT_TRUE(t->IsComplete());
    }
}

TEST_F(TweenTest, StepHandsOnTheTimeLeftAfterTheEnd) {
    float v = 0.0f;
    auto t = FloatTween(v, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(t->Step(0.3f), 0.0f);
    // After the first step 0.2 s of the 0.5 s remain. This step of 0.3 s uses those up and returns
    // the other 0.1 s, which lets a caller pass the surplus to whatever follows.
    EXPECT_NEAR(t->Step(0.3f), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    float v = 0.0f;
    int starts = 0;
    // The returned pointer is dropped on purpose: the manager's own reference is enough to keep
    // the tween running.
    FloatTween(v, 10.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart([&] { ++starts; });
    Frames(2, 0.2f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_EQ(starts, 0);
    v = 4.0f;         // moved by someone else during the delay: the tween starts from here
    Frames(1, 0.2f);  // 0.1 s past the delay
    // From 4 to 10 is 6, and a tenth of the second has run: 4 + 6 * 0.1 = 4.6. A start value read
    // at creation would give 1.0 instead.
    EXPECT_NEAR(v, 4.6f, 1e-4f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        float at[5];  // 0 -> 10 over 1 s, three loops, sampled every 0.5 s
    };
    // The samples at 1.0 s and 2.0 s fall exactly on a cycle boundary, which counts as the start
    // of the next cycle. Restart therefore shows 0 there and not 10, while Yoyo shows the turning
    // point and Incremental the sum so far.
    const Case cases[] = {
        {LoopType::Restart, {5.0f, 0.0f, 5.0f, 0.0f, 5.0f}},
        {LoopType::Yoyo, {5.0f, 10.0f, 5.0f, 0.0f, 5.0f}},
        {LoopType::Incremental, {5.0f, 10.0f, 15.0f, 20.0f, 25.0f}},
    };
    for (const Case& c : cases) {
        float v = 0.0f;
        auto t = FloatTween(v, 10.0f, 1.0f);
        t->SetEase(Ease::Linear)->SetLoops(3, c.type);
        for (float expected : c.at) {
            Frames(1, 0.5f);
            EXPECT_NEAR(v, expected, 1e-4f) << static_cast<int>(c.type);
        }
        // The sixth half second reaches 3.0 s, the end of the last loop. Here the end value holds,
        // not a new start: Restart stays at 10, Yoyo finishes its third, forward leg at 10, and
        // Incremental has added 10 three times.
        Frames(1, 0.5f);
        EXPECT_NEAR(v, c.type == LoopType::Incremental ? 30.0f : 10.0f, 1e-4f);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, EndlessRotationKeepsGoingPastItsEnd) {
    float angle = 0.0f;
    auto t = FloatTween(angle, 360.0f, 36.0f);
    // A loop count of -1 means no last cycle. The speed is 360 / 36 = 10 degrees per second, so 50
    // s give 500.
    t->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Incremental);
    Frames(100, 0.5f);  // 50 s: one full turn and 140 degrees
    EXPECT_NEAR(angle, 500.0f, 1e-2f);
    EXPECT_TRUE(t->IsActive());
    t->Complete();  // ends at the end of the running cycle
    EXPECT_NEAR(angle, 720.0f, 1e-2f);
    EXPECT_FALSE(t->IsActive());
}

// A notice: fade in while moving up, stay, fade out while moving on; one callback at the end.
TEST_F(TweenTest, SequenceTiming) {
    float alpha = 0.0f, y = -50.0f;
    int done = 0;
    auto fadeIn = Sequence::Create()
                      ->Append(FloatTween(alpha, 1.0f, 0.5f)->SetEase(Ease::Linear))
                      ->Insert(0.0f, FloatTween(y, 0.0f, 0.25f)->SetEase(Ease::Linear));
    // These tweens are created while alpha is still 0 and y is -50, yet they must run from 1 and
    // 0. That works because a start value is read when the tween's turn comes, not when it is
    // built.
    auto fadeOut = Sequence::Create()
                       ->Append(FloatTween(alpha, 0.0f, 0.5f)->SetEase(Ease::Linear))
                       ->Insert(0.0f, FloatTween(y, 50.0f, 0.5f)->SetEase(Ease::Linear));
    // The nested sequences count with their full length: 0.5 + 1.0 + 0.5 = 2 s. The inserted y
    // tweens run beside the alpha ones and add nothing.
    auto all = Sequence::Create()->Append(fadeIn)->AppendInterval(1.0f)->Append(fadeOut);
    all->OnComplete([&] { ++done; });
    EXPECT_FLOAT_EQ(all->Duration(), 2.0f);

    struct Sample {
        float time, alpha, y;
    };
    const Sample samples[] = {
        {0.125f, 0.25f, -25.0f}, {0.25f, 0.5f, 0.0f},  {0.5f, 1.0f, 0.0f},  {1.0f, 1.0f, 0.0f},
        {1.5f, 1.0f, 0.0f},      {1.75f, 0.5f, 25.0f}, {2.0f, 0.0f, 50.0f},
    };
    float now = 0.0f;
    for (const Sample& s : samples) {
        // Each frame covers just the gap to the next sample, so steps of 0.125 s to 0.5 s are
        // mixed. At 1.75 s the fade-out is halfway: alpha 0.5 and y 25.
        Frames(1, s.time - now);
        now = s.time;
        EXPECT_NEAR(alpha, s.alpha, 1e-4f) << "at " << s.time;
        EXPECT_NEAR(y, s.y, 1e-4f) << "at " << s.time;
        EXPECT_EQ(done, s.time >= 2.0f ? 1 : 0) << "at " << s.time;
    }
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceCallbacksFireInTimeOrderAlsoWhenCompletedAtOnce) {
    for (bool completeAtOnce : {false, true}) {
        std::vector<std::string> log;
        float v = 0.0f;
        auto s = Sequence::Create();
        // "half" is added after the tween but placed at 0.5 s, so it must fire first. The tween's
        // own completion and "end" share the time 1.0 s, where the tween goes first, and the
        // sequence's OnComplete comes last.
        s->AppendCallback([&] { log.push_back("start"); })
            ->Append(FloatTween(v, 1.0f, 1.0f)->OnComplete([&] { log.push_back("tween"); }))
            ->InsertCallback(0.5f, [&] { log.push_back("half"); })
            ->AppendCallback([&] { log.push_back("end"); })
            ->OnComplete([&] { log.push_back("complete"); });
        if (completeAtOnce) {
            s->Complete();
        } else {
            // The frames end at 0.3, 0.6, 0.9, 1.2 and 1.5 s, so none lands exactly on a
            // callback's time.
            Frames(5, 0.3f);
        }
        EXPECT_EQ(log, (std::vector<std::string>{"start", "half", "tween", "end", "complete"}));
        EXPECT_FLOAT_EQ(v, 1.0f);
    }
}

TEST_F(TweenTest, KillVersusComplete) {
    struct Case {
        const char* name;
        void (*act)(Tween&);
        float value;
        int completes, kills;
    };
    // Complete raises OnKill as well as OnComplete, so OnKill marks the end of a tween however it
    // ended. A plain Kill leaves the value where it was, 2.5 after a quarter of the way.
    const Case cases[] = {
        {"Kill", [](Tween& t) { t.Kill(); }, 2.5f, 0, 1},
        {"Kill(complete)", [](Tween& t) { t.Kill(true); }, 10.0f, 1, 1},
        {"Complete", [](Tween& t) { t.Complete(); }, 10.0f, 1, 1},
    };
    for (const Case& c : cases) {
        float v = 0.0f;
        int completes = 0, kills = 0;
        auto t = FloatTween(v, 10.0f, 1.0f);
        t->SetEase(Ease::Linear)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
        Frames(1, 0.25f);
        c.act(*t);
        // Another full second would carry a tween that was still running to 10, so an unchanged
        // 2.5 proves the kill took hold.
        Frames(4, 0.25f);  // nothing moves afterwards
        EXPECT_NEAR(v, c.value, 1e-4f) << c.name;
        EXPECT_EQ(completes, c.completes) << c.name;
        EXPECT_EQ(kills, c.kills) << c.name;
        EXPECT_FALSE(t->IsActive()) << c.name;
        t->Complete();  // a finished tween stays finished
        EXPECT_EQ(completes, c.completes) << c.name;
    }
}

TEST_F(TweenTest, PerTargetKillAndCompleteTouchOnlyLiveMatchingTweens) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    bool aliveA = true, aliveC = false;
    int keyA = 0, keyC = 0;
    FloatTween(a, 1.0f, 1.0f, &aliveA, &keyA);
    FloatTween(b, 1.0f, 1.0f, &aliveA, &keyA);
    FloatTween(c, 1.0f, 1.0f, &aliveC, &keyC);  // its target is gone: never matched
    Frames(1, 0.1f);
    EXPECT_TRUE(TweenManager::IsTweening(&keyA));
    EXPECT_FALSE(TweenManager::IsTweening(&keyC));
    // The result counts the tweens affected: a and b share keyA. The keys serve as identities by
    // their address.
    EXPECT_EQ(TweenManager::Complete(&keyA), 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(TweenManager::Kill(&keyC), 0);
    EXPECT_EQ(TweenManager::Kill(&keyA), 0);  // already done
    Frames(1, 0.1f);
    // The one left is c. A dead target hides it from lookups by key, but it goes on running out
    // its time and is still counted.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
}

TEST_F(TweenTest, DestroyedTargetSkipsWritesButStillCompletes) {
    for (bool deadFromTheStart : {false, true}) {
        float v = 0.0f;
        bool alive = !deadFromTheStart;
        int updates = 0, completes = 0;
        auto t = FloatTween(v, 10.0f, 1.0f, &alive);
        t->SetEase(Ease::Linear)->OnUpdate([&] { ++updates; })->OnComplete([&] { ++completes; });
        Frames(2, 0.25f);
        // Half of the second has passed, so a live target holds 5. A target dead from the start
        // was not written to and still holds 0.
        const float written = v;
        const int updatesBefore = updates;
        alive = false;  // the screen closed
        Frames(1, 0.25f);
        EXPECT_EQ(completes, 0) << "completion keeps its normal time";
        Frames(1, 0.25f);
        EXPECT_FLOAT_EQ(v, written);
        EXPECT_EQ(updates, updatesBefore);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(written, deadFromTheStart ? 0.0f : 5.0f);
    }
}

TEST_F(TweenTest, AwaitingResumesOnCompletionOrKill) {
    struct Case {
        bool kill;
        const char* result;
    };
    for (const Case& c : {Case{false, "completed"}, Case{true, "killed"}}) {
        std::vector<std::string> log;
        float v = 0.0f;
        auto t = FloatTween(v, 1.0f, 0.5f);
        Detached task = AwaitTween(t, log);
        EXPECT_EQ(log, std::vector<std::string>{"before"});
        Frames(1, 0.25f);
        // Kill resumes the waiter with false. In the other row the next 0.25 s reach the 0.5 s
        // duration and it resumes with true.
        if (c.kill) t->Kill();
        Frames(1, 0.25f);
        EXPECT_EQ(log, (std::vector<std::string>{"before", c.result}));
        task.handle.destroy();
    }
}

// An engine reset (between tests, a restart) ends every tween silently: no callback runs and a
// sequence waiting on one is dropped, so nothing of the old run acts in the next.
TEST_F(TweenTest, EngineResetDropsTweensWithoutCallbacksOrResumingWaiters) {
    float value = 0;
    bool completed = false, killed = false;
    std::vector<std::string> log;
    TweenPtr tween = FloatTween(value, 10.0f, 1.0f);
    tween->OnComplete([&] { completed = true; })->OnKill([&] { killed = true; });
    AwaitTween(tween, log);
    Frames(10, 0.02f);

    EngineLoop::Reset();
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    EXPECT_FALSE(tween->IsActive());
    const float where = value;
    // Only 0.2 s had run before the reset. Two more seconds would finish the tween, so the
    // callbacks and the waiter would show up here if anything had survived.
    Frames(100, 0.02f);
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    EXPECT_EQ(value, where);
}

TEST_F(TweenTest, AwaitingAFinishedTweenGoesOnAndAGoneWaiterIsForgotten) {
    std::vector<std::string> log;
    float v = 0.0f;
    // A duration of zero still needs one Update before the tween counts as finished.
    auto done = FloatTween(v, 1.0f, 0.0f);
    Frames(1, 0.1f);
    Detached first = AwaitTween(done, log);
    // Awaiting a tween that has already ended yields its result without waiting for a frame, so
    // both entries are there when the call returns.
    EXPECT_EQ(log, (std::vector<std::string>{"before", "completed"}));
    first.handle.destroy();

    log.clear();
    auto running = FloatTween(v, 2.0f, 1.0f);
    Detached second = AwaitTween(running, log);
    second.handle.destroy();  // the awaiting sequence is torn down first
    Frames(5, 0.25f);         // completing must not touch the destroyed frame
    EXPECT_EQ(log, std::vector<std::string>{"before"});
}

TEST_F(TweenTest, TweenCreatedInACallbackStartsNextFrameAndUnscaledTimeIgnoresTimeScale) {
    float first = 0.0f, second = 0.0f, unscaled = 0.0f;
    FloatTween(first, 1.0f, 0.1f)->OnComplete([&] { FloatTween(second, 1.0f, 1.0f)->SetEase(Ease::Linear); });
    FloatTween(unscaled, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    // The first tween ends within this update and creates the second one. The new tween gets no
    // share of the same frame, neither the full 0.25 s nor the 0.15 s left over, so it still reads
    // 0 below.
    TweenManager::Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    TweenManager::Update(0.0f, 0.25f);  // time scale 0: only the unscaled tween moves
    EXPECT_FLOAT_EQ(second, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(second, 0.5f, 1e-5f);
}

TEST_F(TweenTest, OnlyFreshTweensEnterASequence) {
    // The echo setting is static and outlives the test, so it has to be switched back on at the
    // end. The checks are EXPECT, not ASSERT, so a failure doesn't skip that line.
    Debug::SetEchoToStderr(false);
    float v = 0.0f;
    auto played = FloatTween(v, 1.0f, 1.0f);
    Frames(1, 0.1f);
    auto s = Sequence::Create()->Append(played);
    // The tween has already run 0.1 s, so Append refuses it: the sequence keeps length 0 and the
    // tween plays on by itself.
    EXPECT_FLOAT_EQ(s->Duration(), 0.0f);
    EXPECT_TRUE(played->IsActive());
    Debug::SetEchoToStderr(true);
}
