#include "tools/levelbot/BotGame.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/SceneAsset.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/query/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "flow/game/GameManager.h"
#include "flow/gamescene/GameScene.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/items/ItemManager.h"
#include "framework/state/GlobalValue.h"

namespace levelbot {

BotGame::BotGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "levelbot-data-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dataFolder_ = pattern;
    Application::SetPersistentDataPath(dataFolder_);
}

BotGame::~BotGame() {
    EngineLoop::Shutdown();
    display_.reset();
    Application::SetPersistentDataPath("");
    std::error_code ec;
    if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ec);
}

bool BotGame::Boot() {
    if (dataFolder_.empty()) {
        Debug::LogError("levelbot: no scratch data folder");
        return false;
    }
    display_ = Display::OpenOffscreen();
    Physics::AttachToEngineLoop();
    SceneAsset::Install();
    ItemManager::Instance()->AddItemCount("cue1", 1);
    if (!SceneManager::LoadScene(GameScene::SceneName) || !GameScene::Instance()) {
        Debug::LogError("levelbot: the game scene did not load");
        return false;
    }
    return true;
}

bool BotGame::StartLevel(const std::string& levelId) {
    GameScene* scene = GameScene::Instance();
    if (!scene) return false;
    GlobalValue::BootGuideScene = levelId == "0";
    GlobalValue::SetCurLevelID(levelId);
    scene->StartGame();
    Frames(1);
    return Billiard::GameManager::Instance()->IsRunning;
}

void BotGame::ExitLevel() {
    GameSceneManager::Instance()->GameToHomeScene();
    Frames(1);
}

void BotGame::Frames(int count) {
    for (int i = 0; i < count; ++i) EngineLoop::Step(kFrame);
}

bool BotGame::Picture(const std::string& png) {
    if (!display_) return false;
    RenderPipeline::RenderFrame(*display_);
    return ScreenCapture::SaveRendererToPng(display_->renderer(), png);
}

}  // namespace levelbot
