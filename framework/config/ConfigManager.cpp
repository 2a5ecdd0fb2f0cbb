#include "framework/config/ConfigManager.h"

ConfigManager* ConfigManager::Instance() {
    static ConfigManager instance;
    return &instance;
}

const GlobalConfig* ConfigManager::globalConfig() { return LoadOnce<GlobalConfig>("Configs/GlobalConfig"); }

const ::ABTestConfig* ConfigManager::ABTestConfig() { return LoadOnce<::ABTestConfig>("Configs/ABTestConfig"); }
