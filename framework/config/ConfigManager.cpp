#include "framework/config/ConfigManager.h"

const GlobalConfig* ConfigManager::globalConfig() { return LoadOnce<GlobalConfig>("Configs/GlobalConfig"); }

const ::ABTestConfig* ConfigManager::ABTestConfig() { return LoadOnce<::ABTestConfig>("Configs/ABTestConfig"); }
