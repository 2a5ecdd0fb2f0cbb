/*
 * Starts scene loads and moves the player from a finished or abandoned level to the level map. The
 * game scene loads over several frames in a coroutine, with its progress kept in loadingProgress,
 * while the home scene is loaded in one call.
 */
#include "flow/gamescene/GameSceneManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "flow/gamescene/GameScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(GameSceneManager);

void GameSceneManager::BootToGameScene(std::function<void()> loaded) { StartCoroutine(LoadGameScene(std::move(loaded))); }

Coroutine GameSceneManager::LoadGameScene(std::function<void()> loaded) {
    loadingProgress = SceneManager::LoadSceneAsync(GameSceneName);
    if (!loadingProgress) co_return;  // the scene manager has logged the unknown name
    while (!loadingProgress->isDone()) co_await NextFrame{};
    // Runs only after the load is done; for an unknown scene the callback is never called.
    if (loaded) loaded();
}

// An unknown panel name or a panel that is not open is skipped, so GameToHomeScene can name both
// game panels without knowing which was in use.
void GameSceneManager::CloseIfOpen(const std::string& panelName, UIPanelGroup group) {
    const PanelType type = PanelTypes::Find(panelName);
    if (!type) return;
    UIManager* ui = UIManager::Instance();
    const std::vector<PanelType>& open = ui->GetGroupPanelList(group);
    if (std::find(open.begin(), open.end(), type) != open.end()) ui->Close(type, false, true);
}

void GameSceneManager::GameToHomeScene() {
    CloseIfOpen("PausePanel", UIPanelGroup::Dialog);
    CloseIfOpen("GamePanel", UIPanelGroup::Scene);
    CloseIfOpen("GuideGamePanel", UIPanelGroup::Scene);
    if (GameScene* scene = GameScene::Instance()) scene->ExitGame();
    AudioManager::Instance()->PlayUIMusic();
    UIManager* ui = UIManager::Instance();
    ui->Open("LevelMapPanel");
    if (const PanelType success = PanelTypes::Find("GameSuccessPanel")) ui->Close(success, false, true);
    if (GlobalValue::ShowRateUSPanel) {
        // Cleared first, so one request opens the panel once.
        GlobalValue::ShowRateUSPanel = false;
        ui->Open("RateUsPanel");
    }
}

void GameSceneManager::BootToHomeScene() {
    if (SceneManager::LoadScene(HomeSceneName)) UIManager::Instance()->Open("HomePanel");
}
