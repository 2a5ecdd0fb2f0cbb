#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/singletons/Singletons.h"

// The game's door to the ads, analytics and remote-config bridge. For now only analytics exists,
// and only as a log line: the bridge itself is not wired up yet, so nothing leaves the game.
class HalverySDK : public PersistentSingleton<HalverySDK> {
public:
    // Logs "[HVSDK]TrackEvent : <category>:<data>"; data is empty or "action,<value>".
    void TrackEvent(const std::string& category, const std::string& keyValueData = {});
    // No interstitials exist yet.
    void ShowLevelEndInterstitialAd() {}

    // Every (category, data) tracked so far, in order.
    const std::vector<std::pair<std::string, std::string>>& trackedEvents() const { return trackedEvents_; }

private:
    std::vector<std::pair<std::string, std::string>> trackedEvents_;
};
