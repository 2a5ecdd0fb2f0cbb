#pragma once
// How ConfigManager reads its assets. Included by ConfigManager.cpp, which compiles the loader
// for every shipped table, and by tests that load tables of their own.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"
#include "framework/config/ConfigManager.h"

template <class T>
std::shared_ptr<T> ConfigManager::LoadAsset(const std::string& path, bool& missing) {
    static constexpr std::string_view kData[] = {".json"};
    missing = Resources::FindFile(path, kData).empty();
    return missing ? nullptr : Resources::Load<T>(path);
}
