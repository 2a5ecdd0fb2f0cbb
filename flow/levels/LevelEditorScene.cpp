/*
 * Does in one Start what boot and level loading otherwise prepare, then runs the game on the
 * objects already in the scene. The order matters: application start-up comes first, then the
 * global flags, the registry with its root, the balls, and last the game and its panel.
 */
#include "flow/levels/LevelEditorScene.h"

#include "balls/Ball.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "flow/boot/ApplicationInit.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(LevelEditorScene);

void LevelEditorScene::Start() {
    // Played straight from its own scene, with no boot scene before it.
    ApplicationInit::StartApplicationInit();
    GlobalValue::OnGameStart();
    GlobalValue::InEditorScene = true;
    GlobalValue::InGameScene = true;
    Billiard::SceneObjectManager* registry = Billiard::SceneObjectManager::Instance();
    GameObject* root = GameObject::Find(Billiard::SceneObjectManager::kLevelRootName);
    if (!root) Debug::LogError("LevelEditorScene: the scene has no level root \"SceneObjects\"");
    // The registry gets its root before Initialize, and its ball list is read only afterwards. A
    // missing root is logged and passed on as null; the start goes on.
    registry->SetLevelObjectRoot(root ? root->transform() : nullptr);
    registry->Initialize();
    // The designer moved the balls by hand: the simulation starts from where they stand now.
    for (const Ref<Billiard::Ball>& ball : registry->balls) {
        if (ball) ball->SetPosition(ball->transform()->position());
    }
    Billiard::GameManager* game = Billiard::GameManager::Instance();
    game->Initialize();
    UIManager::Instance()->Open("GamePanel");
    game->Run();
    AudioManager::Instance()->PlayGameMusic();
    GlobalValue::SetCurLevelID("1");
}
