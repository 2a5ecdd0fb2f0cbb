/*
 * Checks the lifetimes of three kinds of singleton: one that survives scene loads, one that lives
 * as long as its scene, and a plain shared object. The first two are components created on a named
 * host object at first access, unless a scene already holds one. Tests load registered scenes and
 * step a frame where the old scene's objects have to be gone before the next check.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/events/EventListener.h"
#include "framework/events/EventCatalogue.h"
#include "framework/singletons/Singletons.h"
#include "tests/engine/EngineFixture.h"

namespace {

class CounterManager : public PersistentSingleton<CounterManager> {
    EVENT_LISTENER(CounterManager, PersistentSingleton<CounterManager>) {
        bind.On(GameEventEnum::ScoreChange, &CounterManager::OnScoreChange);
    }
    // Static, so it counts over all instances and would reveal a second one being made.
    static inline int awakes = 0;
    int scoreChanges = 0;
    void OnScoreChange() { ++scoreChanges; }

protected:
    void Awake() override { ++awakes; }
};

class RoundManager : public SceneSingleton<RoundManager> {
protected:
    // Does not call its base: the instance must be stored anyway.
    void Awake() override {}
};

struct Plain {
    int value = 3;
};

class SingletonsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The count outlives each test and has to start from zero.
        CounterManager::awakes = 0;
        SceneManager::RegisterScene("Empty", [] {});
        SceneManager::RegisterScene("WithManager", [] { GameObject::Create("Managers")->AddComponent<RoundManager>(); });
    }
};

TEST_F(SingletonsTest, PersistentManagerIsMadeOnceOnTheHostThatSurvivesLoads) {
    SceneManager::LoadScene("Empty");
    CounterManager* first = CounterManager::Instance();
    EXPECT_EQ(CounterManager::awakes, 1);  // created inside the first access
    EXPECT_EQ(CounterManager::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "PersistentNode");
    SceneManager::LoadScene("Empty");
    // Objects of the old scene are removed at the end of a frame, so survival is only proved after
    // a step.
    EngineLoop::Step(0.016f);
    EXPECT_EQ(CounterManager::Instance(), first);
    EXPECT_EQ(CounterManager::awakes, 1);
    EXPECT_NE(GameObject::Find("PersistentNode"), nullptr);
}

TEST_F(SingletonsTest, ManagersReceiveEvents) {
    SceneManager::LoadScene("Empty");
    CounterManager* m = CounterManager::Instance();
    EventBus::Send(GameEventEnum::ScoreChange, true);
    // Dispatch must tell enum types apart and not only their numbers, or the count would reach 2.
    EventBus::Send(UIEvent::HideGameFailAnim);  // number 17 as well, but another event
    EXPECT_EQ(m->scoreChanges, 1);
}

TEST_F(SingletonsTest, SceneManagerIsRenewedAfterASceneChange) {
    SceneManager::LoadScene("Empty");
    RoundManager* made = RoundManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "SceneSingletonNode");
    EXPECT_TRUE(RoundManager::HaveInstance());

    SceneManager::LoadScene("Empty");
    EngineLoop::Step(0.016f);  // the old scene's objects go at the end of the frame
    EXPECT_FALSE(RoundManager::HaveInstance());
    RoundManager* renewed = RoundManager::Instance();
    // Only checked for null: the address of a removed object may be used again, so comparing with
    // the old pointer would prove nothing.
    EXPECT_NE(renewed, nullptr);
    EXPECT_TRUE(RoundManager::HaveInstance());
}

TEST_F(SingletonsTest, ManagerPlacedInTheSceneIsTheInstanceWithoutAHost) {
    SceneManager::LoadScene("WithManager");
    // True before the first Instance call, so the placed component has registered itself.
    ASSERT_TRUE(RoundManager::HaveInstance());
    EXPECT_EQ(RoundManager::Instance()->gameObject()->name(), "Managers");
    EXPECT_EQ(GameObject::Find("SceneSingletonNode"), nullptr);
}

TEST(SingleInstanceClasss, OneSharedInstance) {
    Plain* a = SingleInstanceClasss<Plain>::Instance();
    a->value = 9;
    // The changed 9 is read back instead of the default 3, so both calls reach the same object.
    EXPECT_EQ(SingleInstanceClasss<Plain>::Instance()->value, 9);
}

}  // namespace
