/*
 * Covers scene loading through SceneManager, both immediate and asynchronous: the order in which
 * components wake, which objects outlive a load, and when a waiting coroutine resumes. Components
 * and the scene-loaded callback push short strings into one shared trace, and the tests compare
 * that trace with the expected order. TakeTrace is also called midway to drop entries from the
 * setup steps. Two scenes are registered for each test, "Game" with three root objects and "Empty"
 * with none.
 */
#include "engine/async/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

namespace {

class Host : public MonoBehaviour {
public:
    static int ExecutionOrder() { return -200; }
protected:
    void Awake() override { Trace().push_back("host.Awake"); }
    void OnDestroy() override { Trace().push_back("host.OnDestroy"); }
};
class Manager : public MonoBehaviour {
public:
    static int ExecutionOrder() { return 100; }
protected:
    void Awake() override { Trace().push_back("manager.Awake"); }
    void OnDestroy() override { Trace().push_back("manager.OnDestroy"); }
};
// Declares no ExecutionOrder of its own, and the tests expect it to wake between Host at -200 and
// Manager at 100.
class Plain : public MonoBehaviour {
protected:
    void Awake() override { Trace().push_back("plain.Awake"); }
    void OnEnable() override { Trace().push_back("plain.OnEnable"); }
};

class Boot : public MonoBehaviour {
public:
    // Kept as a member so that the test can still ask the operation whether it is done after the
    // coroutine has finished.
    std::shared_ptr<AsyncOperation> op;
    Coroutine LoadAndWait() {
        op = SceneManager::LoadSceneAsync("Game");
        co_await op;
        // The frame number is recorded at the moment of resuming, which lets the test tell in
        // which frame that happened.
        Trace().push_back("boot resumed@" + std::to_string(Time::frameCount()));
    }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Game", [] {
            // Made in the "wrong" order on purpose: Awake follows execution order.
            GameObject::Create("GameManager")->AddComponent<Manager>();
            GameObject::Create("Table")->AddComponent<Plain>();
            GameObject::Create("Node")->AddComponent<Host>();
        });
        SceneManager::RegisterScene("Empty", [] {});
        loadedId = SceneManager::AddSceneLoaded([](Scene s, LoadSceneMode) { Trace().push_back("loaded " + s.name()); });
    }
    void TearDown() override {
        // The callback is removed by the id from SetUp, so that repeated fixtures don't pile up
        // handlers that each add a "loaded" entry.
        SceneManager::RemoveSceneLoaded(loadedId);
        EngineTest::TearDown();
    }
    int loadedId = 0;
};

TEST_F(SceneTest, AwakeFollowsExecutionOrderAcrossTheLoad) {
    ASSERT_TRUE(SceneManager::LoadScene("Game"));
    // Objects are created as manager, plain, host but wake as host, plain, manager. Plain's
    // OnEnable directly follows its own Awake, ahead of manager's Awake, so the two steps run per
    // component and not as two passes. The loaded callback comes after them.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"host.Awake", "plain.Awake", "plain.OnEnable", "manager.Awake",
                                                     "loaded Game"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 3);
}

TEST_F(SceneTest, SingleLoadKeepsOnlyPersistentObjects) {
    SceneManager::LoadScene("Game");
    GameObject* keeper = GameObject::Create("PersistentNode");
    Object::DontDestroyOnLoad(keeper);
    GameObject* child = GameObject::Create("child", keeper->transform());
    Object::DontDestroyOnLoad(child);  // not a root: warning, nothing else
    GameObject* loose = GameObject::Create("loose");
    // Ref turns false once its object is destroyed, so these can be tested after the load, when
    // the raw pointer to a destroyed object must not be used.
    Ref<GameObject> looseRef = loose, keeperRef = keeper, managerRef = GameObject::Find("GameManager");
    // This handle is taken before the load to show that it stops being valid once the scene is
    // replaced.
    const Scene game = SceneManager::GetActiveScene();
    TakeTrace();

    ASSERT_TRUE(SceneManager::LoadScene("Empty"));
    EXPECT_FALSE(looseRef);
    EXPECT_FALSE(managerRef);
    // Asserted rather than expected, because the next lines go through the raw keeper pointer.
    ASSERT_TRUE(keeperRef);
    // The child survives through its parent, although marking the child itself had no effect.
    EXPECT_EQ(keeper->transform()->childCount(), 1);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_FALSE(game.IsValid()) << "the old scene is unloaded";
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_EQ(GameObject::Find("PersistentNode"), keeper) << "Find also searches the persistent scene";
    const auto trace = TakeTrace();
    EXPECT_EQ(trace.back(), "loaded Empty");
    EXPECT_NE(std::find(trace.begin(), trace.end(), "manager.OnDestroy"), trace.end());
    // Exactly one message so far, from marking the child. The two loads of an unregistered scene
    // below bring the count to 3.
    ASSERT_EQ(errors.size(), 1u);

    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(SceneTest, AsyncLoadPollsAndWaitsForActivation) {
    GameObject* old = GameObject::Create("old");
    Ref<GameObject> oldRef = old;
    EngineLoop::Step(0.1f);  // frame 1
    auto op = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    // Set before the next step, since the load could otherwise activate in frame 2.
    op->SetAllowSceneActivation(false);
    EXPECT_FALSE(op->isDone());
    // While activation is held back, progress stays at 0.9 and the old scene's object lives on.
    // The frame that allows it finishes the whole switch: done, progress 1 and the old object
    // destroyed.
    struct Frame {
        bool allow;
        bool done;
        float progress;
        bool oldAlive;
    } frames[] = {
        {false, false, 0.9f, true},  // frame 2: loaded, held back
        {false, false, 0.9f, true},  // frame 3
        {true, true, 1.0f, false},   // frame 4: allowed, activates
    };
    for (const Frame& f : frames) {
        op->SetAllowSceneActivation(f.allow);
        EngineLoop::Step(0.1f);
        EXPECT_EQ(op->isDone(), f.done) << "frame " << Time::frameCount();
        EXPECT_FLOAT_EQ(op->progress(), f.progress);
        EXPECT_EQ(static_cast<bool>(oldRef), f.oldAlive);
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneTest, CoroutineAwaitingTheLoadResumesWhenItIsDone) {
    Boot* boot = GameObject::Create("Boot")->AddComponent<Boot>();
    // A single load destroys the active scene's objects, so the object running the coroutine has
    // to be persistent to see the load finish.
    Object::DontDestroyOnLoad(boot->gameObject());
    boot->StartCoroutine(boot->LoadAndWait());
    // Runs longer than needed, so that a late resume would show up as a wrong frame number rather
    // than as a missing entry.
    EngineLoop::RunFrames(3, 0.1f);
    const auto trace = TakeTrace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "boot resumed@1") << "activation in frame 1 comes before the routines resume";
    EXPECT_TRUE(boot->op->isDone());
}

}  // namespace
