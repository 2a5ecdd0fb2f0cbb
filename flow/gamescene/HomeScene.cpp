/*
 * Starts the home scene's music, asks the SDK to quit on Escape, and shows the banner from Start
 * or when HomePanel closes.
 */
#include "flow/gamescene/HomeScene.h"

#include "engine/input/Input.h"
#include "framework/audio/AudioManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIPanelTypes.h"

REGISTER_COMPONENT(HomeScene);

namespace {
constexpr int kBannerBottomCentre = 4;
}  // namespace

void HomeScene::ShowBannerWhenHidden() {
    HalverySDK* sdk = HalverySDK::Instance();
    if (!sdk->IsBannerShow) sdk->ShowBanner(kBannerBottomCentre);
}

void HomeScene::Start() {
    GlobalValue::InGameScene = false;
    AudioManager::Instance()->PlayUIMusic();
    // The flag is static and outlives the scene object: the first Start of a run shows no banner,
    // later ones do.
    if (firstLoad) {
        firstLoad = false;
        return;
    }
    ShowBannerWhenHidden();
}

void HomeScene::OnPanelClose(std::type_index panel) {
    if (PanelTypes::Find("HomePanel").type == panel) ShowBannerWhenHidden();
}

void HomeScene::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) HalverySDK::Instance()->OnQuitGame();
}
