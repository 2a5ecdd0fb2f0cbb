/*
 * Binds the two single assets to their paths and compiles the loader for the exported tables.
 */
#include "framework/config/ConfigManager.h"

#include "framework/config/ConfigAssetLoading.h"

const GlobalConfig* ConfigManager::globalConfig() { return LoadOnce<GlobalConfig>("Configs/GlobalConfig"); }

// The leading :: is needed because the member function hides the struct of the same name inside
// the class.
const ::ABTestConfig* ConfigManager::ABTestConfig() { return LoadOnce<::ABTestConfig>("Configs/ABTestConfig"); }

// The shipped tables, read through GetConfigs<T> from files that do not see the JSON library.
template std::shared_ptr<ItemConfigs> ConfigManager::LoadAsset<ItemConfigs>(const std::string&, bool&);
// A table without such a line fails at link time; the two assets above instantiate their own
// loaders.
template std::shared_ptr<LevelConfigs> ConfigManager::LoadAsset<LevelConfigs>(const std::string&, bool&);
template std::shared_ptr<BoxAwardConfigs> ConfigManager::LoadAsset<BoxAwardConfigs>(const std::string&, bool&);
template std::shared_ptr<PoolCueLevelConfigs> ConfigManager::LoadAsset<PoolCueLevelConfigs>(const std::string&,
                                                                                            bool&);
template std::shared_ptr<LanguageMap> ConfigManager::LoadAsset<LanguageMap>(const std::string&, bool&);
