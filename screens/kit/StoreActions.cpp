/*
 * Helpers that store screens call for shortage notices, rewarded videos and purchase sounds, each
 * passing straight through to the UI, ad, audio or config singleton and keeping no state.
 */
#include "screens/kit/StoreActions.h"

#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/ui/UIManager.h"

namespace store {

void ShowStarShortage() {
    UIManager::Instance()->ShowTipMessage("star_not_enough");
    UIManager::Instance()->Open("MoreGoldPanel");
}

bool VideoReady() { return HalverySDK::Instance()->HasRewardAd("default"); }

void WatchVideo(VideoEnum reason, std::function<void()> onWatched) {
    if (!VideoReady()) {
        // onWatched does not run on this path, so callers must not wait for it.
        UIManager::Instance()->ShowTipMessage("video_ad_invalid");
        return;
    }
    HalverySDK::Instance()->ShowRewardAd(reason, std::move(onWatched));
}

void PlaySound(const std::string& name) {
    if (!name.empty()) AudioManager::Instance()->PlaySound(name);
}

void PlayBuySuccess() { PlaySound(ConfigManager::Instance()->globalConfig()->soundSetting.buySuccessSound); }

}  // namespace store
