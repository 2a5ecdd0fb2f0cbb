/*
 * Checks that coroutines started on a component advance in step with the frame loop. Runner's
 * routines append entries, mostly stamped with the frame number, to a shared trace; a test starts
 * them, drives frames through EngineLoop and compares the trace it takes. Taking the trace also
 * empties it, so each comparison sees only what happened since the last one. The table tests reset
 * the engine for each case and must create a new runner afterwards.
 */
#include <stdexcept>

#include "engine/async/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

namespace {

class Runner : public MonoBehaviour {
public:
    // Logs each resumption with the frame it happened in.
    Coroutine Steps(std::string name, int count) {
        Trace().push_back(name + "@" + std::to_string(Time::frameCount()));
        for (int i = 1; i <= count; ++i) {
            co_await NextFrame();
            Trace().push_back(name + std::to_string(i) + "@" + std::to_string(Time::frameCount()));
        }
    }
    Coroutine Timed(float seconds) {
        co_await WaitForSeconds(seconds);
        Trace().push_back("timed@" + std::to_string(Time::frameCount()));
    }
    // The routine keeps only the pointer, so the flag must outlive it.
    Coroutine UntilFlag(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        Trace().push_back("flag@" + std::to_string(Time::frameCount()));
    }
    Coroutine Outer() {
        Trace().push_back("outer start");
        // The outer routine resumes one frame after the inner one finishes: the last inner entry
        // is in frame 2 and "outer end" in frame 3.
        co_await Steps("inner", 2);
        Trace().push_back("outer end@" + std::to_string(Time::frameCount()));
    }
    Coroutine Throws() {
        // Waiting first makes the exception surface while the loop runs the routine, not inside
        // StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};

class CoroutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner = GameObject::Create("runner")->AddComponent<Runner>();
    }
    // Not owned here. The table tests replace it after each EngineLoop::Reset.
    Runner* runner = nullptr;
};

TEST_F(CoroutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    EngineLoop::Step(0.1f);  // frame 1
    runner->StartCoroutine(runner->Steps("a", 2));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"a@1"})) << "synchronous up to the first wait";
    EngineLoop::Step(0.1f);
    EngineLoop::Step(0.1f);
    // One step more than the routine needs, to show that a finished routine adds nothing.
    EngineLoop::Step(0.1f);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"a1@2", "a2@3"}));
    EXPECT_EQ(Coroutines::RunningCount(runner), 0);
}

TEST_F(CoroutineTest, WaitsOnTimeConditionsAndNestedRoutines) {
    // Static, so the lambdas can use it without a capture and it outlives the routines.
    static bool flag;
    // The routine is expected to see the flag in frame 3 itself, so wait conditions have to be
    // polled after this Update hook has run.
    Hook(FramePhase::Update, [] { if (Time::frameCount() == 3) flag = true; });
    // A timed wait ends in the first frame whose summed time reaches it: at 0.25 s per frame, 0.3
    // s is not reached after one frame (0.25) but is after two (0.5).
    struct Case {
        const char* what;
        std::function<void(Runner*, bool*)> start;
        float dt;
        std::vector<std::string> expected;
    } cases[] = {
        {"0.5 s at 0.1 s per frame resumes in frame 5", [](Runner* r, bool*) { r->StartCoroutine(r->Timed(0.5f)); },
         0.1f, {"timed@5"}},
        {"0.3 s at 0.25 s per frame resumes in frame 2", [](Runner* r, bool*) { r->StartCoroutine(r->Timed(0.3f)); },
         0.25f, {"timed@2"}},
        {"a zero wait still lasts a frame", [](Runner* r, bool*) { r->StartCoroutine(r->Timed(0.0f)); }, 0.1f,
         {"timed@1"}},
        {"condition set before frame 3", [](Runner* r, bool*) {
             // The hook sets the flag in frame 3 of the earlier cases too, so it has to be lowered
             // again here.
             flag = false;
             r->StartCoroutine(r->UntilFlag(&flag));
         }, 0.1f, {"flag@3"}},
        {"awaiting a nested routine", [](Runner* r, bool*) { r->StartCoroutine(r->Outer()); }, 0.1f,
         {"outer start", "inner@0", "inner1@1", "inner2@2", "outer end@3"}},
    };
    for (const Case& c : cases) {
        EngineLoop::Reset();
        Trace().clear();
        runner = GameObject::Create("runner")->AddComponent<Runner>();
        c.start(runner, nullptr);
        // Eight frames go past the latest expected entry, in frame 5, so a surplus one would show
        // up.
        EngineLoop::RunFrames(8, c.dt);
        EXPECT_EQ(TakeTrace(), c.expected) << c.what;
    }
}

TEST_F(CoroutineTest, StopsWithItsObjectButNotWithTheComponentSwitch) {
    struct Case {
        const char* what;
        std::function<void(Runner*)> act;
        bool keepsRunning;
    } cases[] = {
        {"component disabled", [](Runner* r) { r->SetEnabled(false); }, true},
        {"object deactivated", [](Runner* r) { r->gameObject()->SetActive(false); }, false},
        {"parent deactivated", [](Runner* r) {
             GameObject* p = GameObject::Create("p");
             r->transform()->SetParent(p->transform());
             p->SetActive(false);
         }, false},
        {"object destroyed", [](Runner* r) { Object::DestroyImmediate(r->gameObject()); }, false},
        {"StopAllCoroutines", [](Runner* r) { r->StopAllCoroutines(); }, false},
    };
    for (const Case& c : cases) {
        EngineLoop::Reset();
        Trace().clear();
        runner = GameObject::Create("runner")->AddComponent<Runner>();
        runner->StartCoroutine(runner->Steps("x", 5));
        runner->StartCoroutine(runner->Steps("y", 5));
        EngineLoop::Step(0.1f);
        c.act(runner);
        // Drops the entries from the start and from frame 1. Steps 2 to 5 of both routines remain,
        // which makes the 8 expected when they keep running.
        TakeTrace();
        EngineLoop::RunFrames(3, 0.1f);
        // Reactivating shows that the routines were ended and not just paused. The runner may be
        // used here because this case leaves its object alive.
        if (c.what == std::string("object deactivated")) runner->gameObject()->SetActive(true);
        EngineLoop::RunFrames(2, 0.1f);
        EXPECT_EQ(TakeTrace().size(), c.keepsRunning ? 8u : 0u) << c.what;
    }
}

TEST_F(CoroutineTest, StopOneByHandleAndRefuseOnInactiveObject) {
    CoroutineHandle a = runner->StartCoroutine(runner->Steps("a", 3));
    runner->StartCoroutine(runner->Steps("b", 3));
    EXPECT_TRUE(a.IsRunning());
    runner->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    TakeTrace();
    EngineLoop::RunFrames(4, 0.1f);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"b1@1", "b2@2", "b3@3"}));

    runner->gameObject()->SetActive(false);
    // Steps logs before its first wait, so the empty trace below proves that a refused routine
    // never begins.
    CoroutineHandle refused = runner->StartCoroutine(runner->Steps("c", 1));
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_TRUE(TakeTrace().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Coroutine couldn't be started because the the game object 'runner' is inactive!");
}

TEST_F(CoroutineTest, ExceptionEndsOnlyThatRoutine) {
    // The failing routine is started first, so the other one must carry on after the exception in
    // the same frame.
    runner->StartCoroutine(runner->Throws());
    runner->StartCoroutine(runner->Steps("ok", 2));
    EngineLoop::RunFrames(3, 0.1f);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"ok@0", "ok1@1", "ok2@2"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
}

}  // namespace
