/*
 * Records each callback as a line of text and compares whole sequences, so a missing, additional
 * or misplaced call fails the test. Recorder writes the lines and offers hooks through which a
 * test can create, destroy or throw in the middle of a phase. The engine moves just when a test
 * calls Step, which makes the number of fixed steps in a frame predictable. TakeTrace is called
 * before the interesting part to drop the lines of the set-up. Where fixed steps would disturb the
 * sequence, the fixed interval is set to 100 s.
 */
#include <functional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

namespace {

using Lines = std::vector<std::string>;

class Recorder : public MonoBehaviour {
public:
    // Awake runs inside AddComponent, so the label is set before.
    static inline std::string nextLabel = "r";
    // Copied when the component is constructed. A label assigned after AddComponent on an active
    // object comes too late for Awake and OnEnable, which are then traced under the old one.
    std::string label = nextLabel;
    std::function<void()> onUpdate;
    std::function<void()> onFixedUpdate;
    std::function<void()> onDestroy;

protected:
    void Awake() override { Trace().push_back(label + ".Awake"); }
    void OnEnable() override { Trace().push_back(label + ".OnEnable"); }
    void Start() override { Trace().push_back(label + ".Start"); }
    void FixedUpdate() override {
        Trace().push_back(label + ".FixedUpdate");
        // The line is written before the hook runs, so whatever the hook causes appears after it
        // in the trace. The test for an empty hook is needed because calling an empty
        // std::function throws.
        if (onFixedUpdate) onFixedUpdate();
    }
    void Update() override {
        Trace().push_back(label + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Trace().push_back(label + ".LateUpdate"); }
    void OnDisable() override { Trace().push_back(label + ".OnDisable"); }
    void OnDestroy() override {
        Trace().push_back(label + ".OnDestroy");
        if (onDestroy) onDestroy();
    }
};

// The order is static and so belongs to the type, not to an instance. Lower values run first:
// Early at -200, then a plain Recorder, then Late at 100.
class Early : public Recorder {
public:
    static int ExecutionOrder() { return -200; }
};
class Late : public Recorder {
public:
    static int ExecutionOrder() { return 100; }
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, CallbacksRunInLifecycleOrder) {
    GameObject* go = nullptr;
    Recorder* rec = nullptr;
    Ref<Recorder> ref;
    // The rows form one story and can't be reordered. The time after each step is 0.02, 0.07,
    // 0.075, 0.095, 0.105, 0.115 and 0.135. Fixed steps fall on multiples of 0.02, so the second
    // frame covers 0.04 and 0.06, and the frame ending at 0.105 covers 0.10. The one at 0.08
    // passes while the component is disabled. The lambdas capture by reference because go and rec
    // get their values in the first row.
    struct Step {
        const char* what;
        std::function<void()> act;
        Lines expected;
    } steps[] = {
        {"add component to active object",
         [&] {
             go = GameObject::Create("A");
             rec = go->AddComponent<Recorder>();
             ref = rec;
         },
         {"r.Awake", "r.OnEnable"}},
        {"first frame: Start before the first updates, one fixed step of 0.02",
         [] { EngineLoop::Step(0.02f); },
         {"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}},
        {"a 0.05 s frame runs two fixed steps", [] { EngineLoop::Step(0.05f); },
         {"r.FixedUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate"}},
        {"a short frame runs none", [] { EngineLoop::Step(0.005f); }, {"r.Update", "r.LateUpdate"}},
        {"disable", [&] { rec->SetEnabled(false); }, {"r.OnDisable"}},
        {"disabled: no updates", [] { EngineLoop::Step(0.02f); }, {}},
        {"re-enable: OnEnable but no second Start", [&] { rec->SetEnabled(true); }, {"r.OnEnable"}},
        {"updates again (time 0.105 reaches the next fixed step)", [] { EngineLoop::Step(0.01f); },
         {"r.FixedUpdate", "r.Update", "r.LateUpdate"}},
        {"Destroy defers to the end of the frame", [&] { Object::Destroy(go); }, {}},
        {"the frame still updates it, then it goes", [] { EngineLoop::Step(0.01f); },
         {"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}},
        {"gone: no more callbacks", [] { EngineLoop::Step(0.02f); }, {}},
    };
    TakeTrace();
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(TakeTrace(), s.expected) << s.what;
        // Selected by the text of the row, so both strings have to be changed together or these
        // checks drop out silently.
        if (std::string(s.what) == "Destroy defers to the end of the frame") {
            EXPECT_TRUE(ref) << "handle stays valid until the end of the frame";
            // Two different questions: IsDestroyed is true from the moment of the request, while
            // the Ref turns null when the object really goes.
            EXPECT_TRUE(go->IsDestroyed());
        }
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, StartWaitsForTheFrameAfterCreation) {
    GameObject* host = GameObject::Create("host");
    Time::SetFixedDeltaTime(100.0f);  // no fixed steps in this test
    auto* spawner = host->AddComponent<Recorder>();
    spawner->label = "host";
    // Uses up the spawner's own Start, which would otherwise appear in the frames under test.
    EngineLoop::Step(0.01f);
    TakeTrace();
    // Works once: the hook clears itself at the end, so the next frame makes no further object.
    spawner->onUpdate = [&] {
        // Changed around the call because Awake and OnEnable write their lines inside
        // AddComponent, and put back since the variable is shared by all tests.
        Recorder::nextLabel = "made";
        GameObject::Create("made")->AddComponent<Recorder>();
        Recorder::nextLabel = "r";
        spawner->onUpdate = nullptr;
    };
    EngineLoop::Step(0.01f);
    EXPECT_EQ(TakeTrace(), (Lines{"host.Update", "made.Awake", "made.OnEnable", "host.LateUpdate"}))
        << "no Start and no LateUpdate for an object made during Update";
    // The new object's Start comes ahead of all updates, including that of the older host.
    EngineLoop::Step(0.01f);
    EXPECT_EQ(TakeTrace(),
              (Lines{"made.Start", "host.Update", "made.Update", "host.LateUpdate", "made.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivation) {
    GameObject* go = GameObject::Create("sleeper");
    go->SetActive(false);
    auto* rec = go->AddComponent<Recorder>();
    EngineLoop::Step(0.02f);
    EXPECT_TRUE(TakeTrace().empty()) << "no Awake, Start or Update while inactive";
    go->SetActive(true);
    EXPECT_EQ(TakeTrace(), (Lines{"r.Awake", "r.OnEnable"}));
    // Time goes from 0.02 to 0.03 and meets no multiple of 0.02, hence no FixedUpdate in the list.
    EngineLoop::Step(0.01f);
    EXPECT_EQ(TakeTrace(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));

    // A disabled component on an active object is awoken but not enabled.
    GameObject* other = GameObject::Create("other");
    other->SetActive(false);
    auto* off = other->AddComponent<Recorder>();
    off->label = "off";
    // Disabled while the object is inactive, so there is no OnDisable line to expect either.
    off->SetEnabled(false);
    other->SetActive(true);
    EXPECT_EQ(TakeTrace(), (Lines{"off.Awake"}));
    (void)rec;
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtree) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* sleeping = GameObject::Create("sleeping", parent->transform());
    sleeping->SetActive(false);
    child->AddComponent<Recorder>()->label = "child";
    // This component has not been awoken yet, so its first Awake will already use the new label.
    // The child's Awake has run as "r", and TakeTrace drops that line.
    sleeping->AddComponent<Recorder>()->label = "sleeping";
    TakeTrace();

    // Each row starts from the state the previous one left. An object is active in the hierarchy
    // when it and all its ancestors are switched on, and callbacks come just when that combined
    // state changes.
    struct Case {
        GameObject* target;
        bool active;
        Lines expected;
        bool childInHierarchy;
    } cases[] = {
        {parent, false, {"child.OnDisable"}, false},
        {child, false, {}, false},   // already inactive through the parent
        {parent, true, {}, false},   // child itself is now off
        {child, true, {"child.OnEnable"}, true},
        {sleeping, true, {"sleeping.Awake", "sleeping.OnEnable"}, true},
    };
    for (const Case& c : cases) {
        c.target->SetActive(c.active);
        EXPECT_EQ(TakeTrace(), c.expected) << c.target->name() << " -> " << c.active;
        EXPECT_EQ(child->activeInHierarchy(), c.childInHierarchy);
    }
}

TEST_F(LifecycleTest, DestroyVariants) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> destroy;
        // One less than the number of steps until the Ref is null. Immediate destruction needs no
        // step and gives -1, the end of the frame gives 0, and a delay of 1 s is reached in the
        // fourth frame of 0.25 s, which gives 3.
        int framesAlive;  // frames of 0.25 s after which the handle still reads non-null
    } cases[] = {
        {"immediate", [](GameObject* g) { Object::DestroyImmediate(g); }, -1},
        {"end of frame", [](GameObject* g) { Object::Destroy(g); }, 0},
        {"after one second", [](GameObject* g) { Object::Destroy(g, 1.0f); }, 3},
        {"component only", [](GameObject* g) { Object::Destroy(g->GetComponent<Recorder>()); }, 0},
    };
    for (const Case& c : cases) {
        EngineLoop::Reset();
        GameObject* go = GameObject::Create("victim");
        GameObject* child = GameObject::Create("child", go->transform());
        auto* rec = go->AddComponent<Recorder>();
        // Handles are taken before the destruction, because the plain pointers may not be followed
        // once the objects are gone.
        Ref<GameObject> goRef = go, childRef = child;
        Ref<Recorder> recRef = rec;
        c.destroy(go);
        // Limited to the deferred rows: after DestroyImmediate rec, child and go no longer point
        // to anything, and with a delay the object isn't due yet.
        if (c.framesAlive == 0) {
            // Marked at once, before the frame ends: the component and the child read as going too.
            const bool wholeObject = std::string(c.what) != "component only";
            EXPECT_TRUE(rec->IsDestroyed()) << c.what;
            EXPECT_EQ(child->IsDestroyed(), wholeObject) << c.what;
            EXPECT_EQ(go->IsDestroyed(), wholeObject) << c.what;
        }
        int frames = 0;
        // The limit of ten frames turns an object that never goes into a failed comparison instead
        // of an endless loop.
        while (recRef && frames < 10) {
            EngineLoop::Step(0.25f);
            ++frames;
        }
        EXPECT_EQ(frames - 1, c.framesAlive) << c.what;
        const bool wholeObject = std::string(c.what) != "component only";
        EXPECT_EQ(static_cast<bool>(goRef), !wholeObject) << c.what;
        EXPECT_EQ(static_cast<bool>(childRef), !wholeObject) << c.what << ": children go with their parent";
        if (!wholeObject) {
            // The object survives the loss of its component, and the component must also have left
            // its list.
            EXPECT_EQ(goRef->GetComponent<Recorder>(), nullptr);
        }
    }
}

TEST_F(LifecycleTest, DestroyImmediateRunsTeardownInsideTheCall) {
    GameObject* go = GameObject::Create("x");
    go->AddComponent<Recorder>();
    TakeTrace();
    Ref<GameObject> ref = go;
    Object::DestroyImmediate(go);
    // No step comes in between, so both callbacks must have run before DestroyImmediate returned.
    EXPECT_EQ(TakeTrace(), (Lines{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("x"), nullptr);
}

TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone) {
    GameObject* go = GameObject::Create("x");
    Object::Destroy(go->transform());
    // Gives a deferred destruction the chance to happen, so that finding the object afterwards
    // means something.
    EngineLoop::Step(0.01f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Can't destroy Transform component of 'x'"), std::string::npos);
    EXPECT_EQ(GameObject::Find("x"), go);
}

TEST_F(LifecycleTest, ExecutionOrderDecidesUpdateOrder) {
    GameObject* go = GameObject::Create("host");
    Time::SetFixedDeltaTime(100.0f);
    // Added in the reverse of the expected order, so that the order of adding can't produce the
    // right result by accident.
    go->AddComponent<Late>()->label = "late";
    go->AddComponent<Recorder>()->label = "plain";
    go->AddComponent<Early>()->label = "early";
    TakeTrace();
    EngineLoop::Step(0.01f);
    // The order holds within each phase: all three Start calls come before the first Update, and
    // all updates before the first LateUpdate.
    EXPECT_EQ(TakeTrace(), (Lines{"early.Start", "plain.Start", "late.Start", "early.Update", "plain.Update",
                                  "late.Update", "early.LateUpdate", "plain.LateUpdate", "late.LateUpdate"}));
}

// Among behaviours of one execution order, Start follows the order in which they became enabled,
// not the order in which they were made.
TEST_F(LifecycleTest, StartFollowsEnableOrderWithinAnExecutionOrder) {
    Time::SetFixedDeltaTime(100.0f);
    std::vector<GameObject*> objects;
    for (const char* name : {"a", "b", "c"}) {
        GameObject* go = GameObject::Create(name);
        // Inactive before the component is added, so that enabling happens later and in an order
        // of the test's choosing.
        go->SetActive(false);
        go->AddComponent<Recorder>()->label = name;
        objects.push_back(go);
    }
    // Activates c, a, b.
    for (int i : {2, 0, 1}) objects[static_cast<size_t>(i)]->SetActive(true);
    TakeTrace();
    EngineLoop::Step(0.01f);
    const Lines trace = TakeTrace();
    ASSERT_GE(trace.size(), 3u);
    // Just the first three lines are compared; the updates that follow are no concern of this
    // test.
    EXPECT_EQ(Lines(trace.begin(), trace.begin() + 3), (Lines{"c.Start", "a.Start", "b.Start"}));
}

// A behaviour made during the first of two fixed steps in a frame gets no FixedUpdate before its
// Start, which comes at the next frame.
TEST_F(LifecycleTest, BehaviourMadeInAFixedStepWaitsForItsStart) {
    Time::SetFixedDeltaTime(0.02f);
    auto* host = GameObject::Create("host")->AddComponent<Recorder>();
    host->label = "host";
    // Gets the host's Start out of the way and leaves time at 0.01. The 0.04 s frame then ends at
    // 0.05 and covers the fixed steps at 0.02 and 0.04.
    EngineLoop::Step(0.01f);
    host->onFixedUpdate = [&] {
        host->onFixedUpdate = nullptr;
        Recorder::nextLabel = "made";
        GameObject::Create("made")->AddComponent<Recorder>();
        Recorder::nextLabel = "r";
    };
    TakeTrace();
    EngineLoop::Step(0.04f);  // two fixed steps
    // The second host.FixedUpdate is the point: the new object is already enabled then, yet it is
    // passed over for the rest of the frame, Update and LateUpdate included.
    EXPECT_EQ(TakeTrace(), (Lines{"host.FixedUpdate", "made.Awake", "made.OnEnable", "host.FixedUpdate",
                                  "host.Update", "host.LateUpdate"}));
    EngineLoop::Step(0.02f);
    const Lines next = TakeTrace();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next[0], "made.Start");
}

// Destroy called from OnDestroy still completes in the frame it was issued in.
TEST_F(LifecycleTest, DestroyFromOnDestroyCompletesInTheSameFrame) {
    Time::SetFixedDeltaTime(100.0f);
    auto* first = GameObject::Create("first")->AddComponent<Recorder>();
    first->label = "first";
    auto* second = GameObject::Create("second")->AddComponent<Recorder>();
    second->label = "second";
    Ref<Recorder> secondRef = second;
    // The request is made while the end-of-frame destruction is already running, so that pass has
    // to take up what is queued meanwhile.
    first->onDestroy = [second] { Object::Destroy(second->gameObject()); };
    EngineLoop::Step(0.01f);
    TakeTrace();
    Object::Destroy(first->gameObject());
    EngineLoop::Step(0.01f);
    // Both updates of the second object are still there, since nobody asked for its destruction
    // before the frame's end.
    EXPECT_EQ(TakeTrace(), (Lines{"first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate",
                                  "first.OnDisable", "first.OnDestroy", "second.OnDisable", "second.OnDestroy"}));
    EXPECT_FALSE(secondRef);
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Time::SetFixedDeltaTime(100.0f);
    auto* bad = GameObject::Create("bad")->AddComponent<Recorder>();
    bad->label = "bad";
    // Thrown after the Update line is written, so the trace still contains bad.Update.
    bad->onUpdate = [] { throw std::runtime_error("boom"); };
    GameObject::Create("good")->AddComponent<Recorder>()->label = "good";
    EngineLoop::Step(0.01f);
    TakeTrace();
    EngineLoop::Step(0.01f);
    // The exception costs just that one call: the next behaviour is updated, and the faulty one
    // still gets its LateUpdate.
    EXPECT_EQ(TakeTrace(), (Lines{"bad.Update", "good.Update", "bad.LateUpdate", "good.LateUpdate"}));
    // One entry for each of the two frames, as the behaviour isn't switched off after the first
    // exception.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, DestroyDuringUpdateOfAnotherIsSafe) {
    Time::SetFixedDeltaTime(100.0f);
    auto* a = GameObject::Create("a")->AddComponent<Recorder>();
    a->label = "a";
    auto* b = GameObject::Create("b")->AddComponent<Recorder>();
    b->label = "b";
    EngineLoop::Step(0.01f);
    TakeTrace();
    // a was made first and is updated first, so b disappears before its own turn. The hook stays
    // set and holds a plain pointer to b, so no more than one step may follow.
    a->onUpdate = [b] { Object::DestroyImmediate(b->gameObject()); };
    EngineLoop::Step(0.01f);
    // Neither b.Update nor b.LateUpdate may appear, though b was due for both when the frame
    // began.
    EXPECT_EQ(TakeTrace(), (Lines{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, TimeValuesFollowTheStepper) {
    Time::SetFixedDeltaTime(0.02f);
    // Scaled time after each frame is 0.016, 0.032, 0.048, 0.148, 0.481, 0.481 and 0.681. The step
    // count is the number of multiples of 0.02 newly passed: 0.06 to 0.14 gives 5, 0.16 to 0.48
    // gives 17, and 0.50 to 0.68 gives 10.
    struct Frame {
        float dt;
        float timeScale;
        int fixedSteps;
        float deltaTime;
    } frames[] = {
        {0.016f, 1, 0, 0.016f}, {0.016f, 1, 1, 0.016f}, {0.016f, 1, 1, 0.016f},
        {0.1f, 1, 5, 0.1f},     {1.0f, 1, 17, 1.0f / 3.0f},  // capped at maximumDeltaTime
        {0.1f, 0, 0, 0.0f},     {0.1f, 2, 10, 0.2f},
    };
    int fixedCount = 0;
    float seenFixedDelta = 0, seenFixedTimeInStep = 0, seenTimeInStep = 0;
    // The values are sampled inside the step because Time answers differently there: deltaTime is
    // the fixed interval and time is the fixed time, not the values of the frame.
    Hook(FramePhase::FixedUpdate, [&] {
        ++fixedCount;
        seenFixedDelta = Time::deltaTime();
        seenFixedTimeInStep = Time::fixedTime();
        seenTimeInStep = Time::time();
    });
    // Summed in double, so that the expected values don't gather rounding errors of their own.
    double time = 0, unscaled = 0;
    int frameNo = 0;
    for (const Frame& f : frames) {
        Time::SetTimeScale(f.timeScale);
        fixedCount = 0;
        EngineLoop::Step(f.dt);
        ++frameNo;
        time += f.deltaTime;
        // Takes the full frame length, without scale or cap: the 1 s frame adds 1 here but a third
        // of a second to the scaled time.
        unscaled += f.dt;
        EXPECT_EQ(fixedCount, f.fixedSteps) << "frame " << frameNo;
        EXPECT_NEAR(Time::deltaTime(), f.deltaTime, 1e-6f);
        EXPECT_NEAR(Time::unscaledDeltaTime(), f.dt, 1e-6f);
        EXPECT_NEAR(Time::time(), time, 1e-5);
        EXPECT_NEAR(Time::unscaledTime(), unscaled, 1e-5);
        EXPECT_NEAR(Time::realtimeSinceStartup(), unscaled, 1e-5);
        EXPECT_EQ(Time::frameCount(), frameNo);
        EXPECT_LE(Time::fixedTime(), Time::time() + 1e-6f) << "fixed time never runs ahead";
        EXPECT_GT(Time::fixedTime() + Time::fixedDeltaTime(), Time::time() - 1e-5f) << "and never lags a step";
        // Without a fixed step the sampled values are left over from an earlier frame, or still
        // zero in the first.
        if (f.fixedSteps > 0) {
            EXPECT_FLOAT_EQ(seenFixedDelta, 0.02f) << "deltaTime inside a fixed step";
            EXPECT_FLOAT_EQ(seenTimeInStep, seenFixedTimeInStep) << "time inside a fixed step";
        }
    }
    // Zero is refused: the interval keeps its last value and one error is logged, the only one of
    // this test.
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
