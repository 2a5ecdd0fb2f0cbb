#pragma once
// The screen assets the kit builds, each written to <out>/UI/<Class>/<Class>.prefab.json.
#include <string>

namespace uikit {

bool WriteHomeScreens(const std::string& out);       // HomePanel, RateUsPanel
bool WriteLevelMapScreen(const std::string& out);    // LevelMapPanel
bool WriteLevelTargetScreen(const std::string& out); // LevelTargetPanel
bool WriteGameScreen(const std::string& out);        // GamePanel
bool WriteSdkScreens(const std::string& out);        // SdkAdPanel, SdkBannerPanel, SdkQuitPanel
bool WriteFailScreens(const std::string& out);       // RevivePanel, ResetPanel, GameFailPanel, PausePanel
bool WriteGuideScreens(const std::string& out);      // GuideFoucsPanel, GuideGamePanel
bool WriteLevelListScreens(const std::string& out);  // LevelPanel, LevelLoadingPanel
bool WriteSuccessScreens(const std::string& out);    // GameSuccessPanel, Cards/ItemCard, Cards/FragmentCard
bool WriteRewardScreens(const std::string& out);     // MoreGoldPanel, ItemAwardPanel, NewPoolCueSelect
bool WriteShopScreen(const std::string& out);        // ShopPanel
bool WritePoolCueScreen(const std::string& out);     // PoolCuePanel

}  // namespace uikit
