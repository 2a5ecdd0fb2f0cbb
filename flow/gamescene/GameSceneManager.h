#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/async/AsyncOperation.h"
#include "engine/async/Coroutine.h"
#include "framework/singletons/Singletons.h"
#include "framework/ui/UIPanelTypes.h"

// Loads the engine scenes and takes the player from a level back to the level map.
class GameSceneManager : public PersistentSingleton<GameSceneManager> {
public:
    std::string HomeSceneName = "HomeScene";
    std::string GameSceneName = "GameScene";
    std::shared_ptr<AsyncOperation> loadingProgress;  // the scene load under way

    // Loads "GameScene" over the next frames (every other scene goes) and then calls `loaded`.
    void BootToGameScene(std::function<void()> loaded = {});
    // Leaving a level: its screens closed, the table cleared, the menu music and the level map.
    void GameToHomeScene();
    // Loads "HomeScene" at once and opens the home screen.
    void BootToHomeScene();

private:
    Coroutine LoadGameScene(std::function<void()> loaded);
    // Closes the screen called `panelName` when it is open in `group`.
    static void CloseIfOpen(const std::string& panelName, UIPanelGroup group);
};
