#include "framework/sdk/HalverySDK.h"

#include "engine/log/Debug.h"

REGISTER_COMPONENT(HalverySDK);

void HalverySDK::TrackEvent(const std::string& category, const std::string& keyValueData) {
    Debug::Log("[HVSDK]TrackEvent : " + category + ":" + keyValueData);
    trackedEvents_.emplace_back(category, keyValueData);
}
