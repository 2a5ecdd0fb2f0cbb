#pragma once
// The shipped game scene loaded into a clean engine, with the saves in a scratch folder and the
// starting cue in the inventory, so level files build the way the game builds them.
#include <string>

#include "engine/assets/SceneAsset.h"
#include "engine/query/Physics.h"
#include "engine/scene/SceneManager.h"
#include "flow/gamescene/GameScene.h"
#include "flow/items/ItemManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"
#include "tests/game/support/SceneFixture.h"

class GameSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Physics::AttachToEngineLoop();
        SceneAsset::Install();
        ItemManager::Instance()->AddItemCount("cue1", 1);
        ASSERT_TRUE(SceneManager::LoadScene(GameScene::SceneName));
        ASSERT_NE(scene(), nullptr);
    }
    void TearDown() override {
        GlobalValue::BootGuideScene = false;
        GlobalValue::InGameScene = false;
        GlobalValue::SetCurLevelID("0");
        GlobalValue::PreLevelID = 0;  // the level map would open on this level's page
        SceneTest::TearDown();
    }

    static GameScene* scene() { return GameScene::Instance(); }
    static Billiard::SceneObjectManager* registry() { return Billiard::SceneObjectManager::Instance(); }
    // The objects of the level root, by name.
    static GameObject* LevelObject(const std::string& name) {
        Transform* root = scene()->sceneObjectsRoot.get();
        Transform* found = root ? root->Find(name) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
};
