/*
 * Runs the application start-up, then chooses what follows the scene load and hands that choice to
 * GameSceneManager as a callback. The callback either starts the tutorial level or opens the home
 * panel with its music.
 */
#include "flow/boot/BootScene.h"

#include "engine/log/Debug.h"
#include "flow/boot/ApplicationInit.h"
#include "flow/gamescene/GameScene.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/gamescene/HomeScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"
#include "screens/home/HomePanel.h"

REGISTER_COMPONENT(BootScene);

void BootScene::StartBoot() {
    // Start-up comes first because it initialises managers used later, such as the AudioManager
    // that plays the home music.
    ApplicationInit::StartApplicationInit();
    // The tutorial level needs its own game screen; a build without it boots to the home screen.
    if (GlobalValue::BootGuideScene && !PanelTypes::Find("GuideGamePanel")) {
        Debug::LogWarning("no tutorial game screen in this build: booting to the home screen");
        GlobalValue::BootGuideScene = false;
    }
    std::function<void()> onLoaded;
    if (GlobalValue::BootGuideScene) {
        HomeScene::firstLoad = false;
        onLoaded = [] {
            GlobalValue::SetCurLevelID("0");  // the tutorial level
            // The scene is looked up when the callback runs, not when it is built; without an
            // instance no level starts.
            if (GameScene* scene = GameScene::Instance()) scene->StartGame();
        };
    } else {
        onLoaded = [] {
            UIManager::Instance()->Open<HomePanel>();
            AudioManager::Instance()->PlayUIMusic();
        };
    }
    GameSceneManager::Instance()->BootToGameScene(std::move(onLoaded));
}
