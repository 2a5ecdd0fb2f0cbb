/*
 * Drives AssetManager against a scratch resource folder, a captured log and the real frame loop.
 * The fixture resets the engine, then writes two prefabs and a sprite that the tests load by path.
 * Object and entity loads answer within the call, through a callback or the return value. Scene
 * loads instead hand back an operation that moves on only while EngineLoop::RunFrames runs, so
 * those tests step frames before they look at the active scene.
 */
#include <gtest/gtest.h>

#include "engine/core/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "framework/assets/AssetManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchResourceFolder.h"

namespace {

// The component carried by the Cue1 prefab. `length` is filled from the prefab's JSON through
// VisitFields, while `awakes` is not a visited field and counts real Awake calls.
class CueModel : public MonoBehaviour {
public:
    int awakes = 0;
    float length = 0;
    void VisitFields(FieldVisitor& v) override { v.Field("length", length); }

protected:
    void Awake() override { ++awakes; }
};
// The prefab text in SetUp refers to this type by the string "CueModel", so renaming the class
// means changing that text too.
REGISTER_COMPONENT(CueModel);

class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLoop::Reset();
        // 1.5 has an exact float value, which lets the tests compare `length` with EXPECT_EQ.
        res.Write("PoolCues/Cue1.prefab.json", R"({"components": [{"type": "CueModel", "fields": {"length": 1.5}}]})");
        res.Write("UI/Plain.prefab.json", R"({"children": [{"name": "Label"}]})");
        res.WritePng("Sprites/Icon.png", 2, 2, {1, 2, 3, 255}, {1, 2, 3, 255});
    }
    void TearDown() override { EngineLoop::Reset(); }
    std::vector<std::string> Infos() const { return log.Messages(LogType::Log); }

    ScratchResourceFolder res;
    LogCapture log;
};

// Once a path starts with the marker, later markers go as well: "[A]PoolCues/[A]Cue1[A]" is loaded
// as "PoolCues/Cue1". Without a leading marker the path is looked up unchanged.
TEST_F(AssetManagerTest, StartLoadObjectStripsTheMarkerAndReportsEveryLoad) {
    struct Case {
        const char* path;
        const char* loaded;  // the path in the log lines
        bool ok;
    };
    const Case cases[] = {
        {"PoolCues/Cue1", "PoolCues/Cue1", true},
        {"[A]PoolCues/Cue1", "PoolCues/Cue1", true},
        {"[A]PoolCues/[A]Cue1[A]", "PoolCues/Cue1", true},
        {"PoolCues/[A]Cue1", "PoolCues/[A]Cue1", false},  // the marker counts only at the start
        {"PoolCues/Missing", "PoolCues/Missing", false},
        {"Sprites/Icon", "Sprites/Icon", false},  // a resource, but no template object
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The capture belongs to the fixture and outlives a case; without clearing, lines of
        // earlier cases would break the whole-list comparisons below.
        log.Clear();
        // The lambdas write to these locals and the checks read them with no frame run in between,
        // so a callback must fire before StartLoadObject returns.
        GameObject* got = nullptr;
        std::vector<std::string> failures;
        const bool ok = AssetManager::Instance()->StartLoadObject(
            c.path, [&](GameObject* go) { got = go; }, [&](const std::string& why) { failures.push_back(why); });
        EXPECT_EQ(ok, c.ok);
        const std::string start = std::string("[AssetManager]resource load start:") + c.loaded;
        // The start line is expected twice per load, on failure as on success, and a further Log
        // message would fail the comparison.
        EXPECT_EQ(Infos(), (std::vector<std::string>{start, start}));
        if (c.ok) {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->GetComponent<CueModel>()->length, 1.5f);
            EXPECT_TRUE(failures.empty());
            EXPECT_TRUE(log.errors().empty());
        } else {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(failures, std::vector<std::string>{"err"});
            EXPECT_EQ(log.errors(), std::vector<std::string>{std::string("[AssetManager]resource load err:") + c.loaded});
        }
    }
    // With no callbacks the return value is the only answer, so both the success and the failure
    // path have to cope with empty ones.
    EXPECT_TRUE(AssetManager::Instance()->StartLoadObject("PoolCues/Cue1", nullptr, nullptr));
    EXPECT_FALSE(AssetManager::Instance()->StartLoadObject("PoolCues/Missing", nullptr, nullptr));
}

TEST_F(AssetManagerTest, EntitiesAreLiveClonesInTheScene) {
    AssetManager* assets = AssetManager::Instance();
    GameObject* cue = assets->StartLoadEntity("PoolCues/Cue1");
    ASSERT_NE(cue, nullptr);
    EXPECT_TRUE(cue->activeInHierarchy());
    // Awake has run exactly once by the time the load returns, without a frame being stepped.
    EXPECT_EQ(cue->GetComponent<CueModel>()->awakes, 1);
    EXPECT_NE(assets->StartLoadEntity("PoolCues/Cue1"), cue) << "each load is a new clone";
    EXPECT_EQ(assets->StartLoadEntity("PoolCues/Missing"), nullptr);

    CueModel* model = assets->StartLoadEntityType<CueModel>("PoolCues/Cue1");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->length, 1.5f);
    // Null has two causes: Plain exists but has no CueModel, while UI/Missing does not exist. The
    // result does not tell them apart, and in the first case an object is left in the scene.
    EXPECT_EQ(assets->StartLoadEntityType<CueModel>("UI/Plain"), nullptr);
    EXPECT_NE(GameObject::Find("Plain(Clone)"), nullptr) << "the clone without the component stays";
    EXPECT_EQ(assets->StartLoadEntityType<CueModel>("UI/Missing"), nullptr);
    // The log is not cleared in this test, so this covers the failed loads too: unlike
    // StartLoadObject, the entity loads report a missing prefab by null alone.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(AssetManagerTest, StartUnloadObjectDropsWhatNothingHolds) {
    AssetManager::Instance()->StartLoadEntity("PoolCues/Cue1");
    // Guards the check below: with nothing cached beforehand, a count of 0 would prove nothing.
    ASSERT_GT(Resources::cachedCount(), 0);
    // The argument is not derived from the load above, yet the whole cache empties. The clone in
    // the scene survives and does not keep its prefab cached.
    AssetManager::Instance()->StartUnloadObject(42);
    EXPECT_EQ(Resources::cachedCount(), 0);
    EXPECT_NE(GameObject::Find("Cue1(Clone)"), nullptr);
}

class SceneLoadTest : public AssetManagerTest {
protected:
    // The base setup resets the engine, so the scene is registered after it. The builder creates
    // HomeRoot, and finding that object later shows that the builder ran.
    void SetUp() override {
        AssetManagerTest::SetUp();
        SceneManager::RegisterScene("Home", [] { GameObject::Create("HomeRoot"); });
    }
    bool HomeIsActive() const { return SceneManager::GetActiveScene().name() == "Home"; }
};

TEST_F(SceneLoadTest, AutoActiveLoadReportsTheScene) {
    std::vector<std::string> loaded;
    auto op = AssetManager::Instance()->StartLoadBuildInScene(
        "Home", true, [&](Scene s) { loaded.push_back(s.name()); }, nullptr);
    ASSERT_TRUE(op);
    // Even a scene built by code is not finished inside the call; it needs frames.
    EXPECT_FALSE(op->isDone());
    EngineLoop::RunFrames(5, 0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(HomeIsActive());
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_EQ(loaded, std::vector<std::string>{"Home"});
}

TEST_F(SceneLoadTest, WaitingLoadActivatesOnlyWhenAllowed) {
    bool allow = false;
    int asked = 0;
    std::vector<std::string> loaded;
    auto op = AssetManager::Instance()->StartLoadBuildInScene(
        "Home", false, [&](Scene s) { loaded.push_back(s.name()); },
        [&] {
            ++asked;
            return allow;
        });
    ASSERT_TRUE(op);
    EngineLoop::RunFrames(10, 0.02f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(HomeIsActive());
    // Ten frames with at most one question each give the upper bound of 10; the lower bound of 5
    // leaves up to five frames for the loading itself.
    EXPECT_GE(asked, 5) << "asked once per frame while loaded";
    EXPECT_LE(asked, 10);
    // The lambda holds `allow` by reference, so the next question already gets the new answer.
    allow = true;
    EngineLoop::RunFrames(3, 0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(HomeIsActive());
    EXPECT_EQ(loaded, std::vector<std::string>{"Home"}) << "the waiting path reports its scene too";
}

TEST_F(SceneLoadTest, WaitingLoadWithoutACallbackNeverActivates) {
    auto op = AssetManager::Instance()->StartLoadBuildInScene("Home", false, nullptr, nullptr);
    ASSERT_TRUE(op);
    // Four times the five frames within which the automatic load is done, so the load is waiting
    // here and not merely slow.
    EngineLoop::RunFrames(20, 0.02f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(HomeIsActive());
}

TEST_F(SceneLoadTest, SceneAssetsAndUnknownScenes) {
    res.Write("Scenes/Lobby.scene.json", R"({"roots": [{"name": "LobbyRoot"}]})");
    std::vector<std::string> loaded;
    auto op = AssetManager::Instance()->StartLoadBuildInScene(
        "Lobby", true, [&](Scene s) { loaded.push_back(s.name()); }, nullptr);
    ASSERT_TRUE(op);
    EngineLoop::RunFrames(5, 0.02f);
    EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
    EXPECT_EQ(loaded, std::vector<std::string>{"Lobby"});

    // An unknown name is refused at once with an empty operation and a logged error; no frames are
    // needed to find out.
    EXPECT_FALSE(AssetManager::Instance()->StartLoadBuildInScene("Nowhere", true, nullptr, nullptr));
    EXPECT_FALSE(log.errors().empty());
}

}  // namespace
