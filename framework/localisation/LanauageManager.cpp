/*
 * Looks up texts, fonts and font materials for a language, taking the language from the saved
 * record when the caller names none. Texts come from the LanguageMap table that ConfigManager
 * hands out, fetched again on each call, while fonts and materials come from per-language assets
 * that Config loads on first request and keeps. A change of language updates the record, saves it
 * and then sends LanauageEvent::Change, so a listener that asks for the current language already
 * gets the new one.
 */
#include "framework/localisation/LanauageManager.h"

#include "engine/assets/DataAsset.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "framework/config/ConfigManager.h"
#include "framework/events/EventCatalogue.h"

REGISTER_COMPONENT(LanauageManager);

namespace {
constexpr const char* kConfigFolder = "Configs/Lanauage/";
}

void LanauageManager::Awake() {
    ManagerBase::Awake();
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    // A developer switch: the language is forced for this run only, the record keeps its own.
    if (config && config->debugSetting.debugLanauage)
        lanauageSettingDataAccess.saveData()->languageType = config->debugSetting.debugLanauageType;
}

LanguageType LanauageManager::GetCurrentLanauage() { return lanauageSettingDataAccess.saveData()->languageType; }

std::string LanauageManager::GetString(const std::string& key) { return GetString(key, GetCurrentLanauage()); }

std::string LanauageManager::GetString(const std::string& key, LanguageType language) {
    LanguageMap* table = ConfigManager::Instance()->GetConfigs<LanguageMap>();
    if (const LanguageMapData* row = table ? table->Find(key) : nullptr)
        return LanguageTypeFieldMapExten::GetStr(*row, language);
    // Reached when the table itself is missing as well as when it lacks the key. Returning the key
    // keeps something on screen: a missing "health_full" shows as "health_full".
    Debug::LogError("多语言缺少配置:" + key);
    return key;
}

// Unlike GetString this logs nothing for an absent key, so it suits probing for optional texts.
bool LanauageManager::HaveString(const std::string& key) {
    LanguageMap* table = ConfigManager::Instance()->GetConfigs<LanguageMap>();
    return table && table->Find(key);
}

const LanauageConfig* LanauageManager::Config(LanguageType language) {
    auto it = dicLanguageConfig.find(language);
    if (it == dicLanguageConfig.end()) {
        // The enum name is part of the path: Thai gives "Configs/Lanauage/Thai". Renaming a
        // language therefore means renaming its asset.
        const std::string path = kConfigFolder + ToEnumStr(language);
        std::shared_ptr<LanauageConfig> loaded = Resources::Load<LanauageConfig>(path);
        if (!loaded) Debug::LogWarning("LanauageManager: no language asset " + path);
        // A failed load is stored too, so its warning appears once per language instead of on each
        // lookup.
        it = dicLanguageConfig.emplace(language, std::move(loaded)).first;
    }
    return it->second.get();
}

std::shared_ptr<Font> LanauageManager::GetLanauageFont() { return GetLanauageFont(GetCurrentLanauage()); }

std::shared_ptr<Font> LanauageManager::GetLanauageFont(LanguageType language) {
    const LanauageConfig* config = Config(language);
    return config ? config->font : nullptr;
}

std::shared_ptr<Material> LanauageManager::GetLanauageFontMaterial(const std::string& materialName) {
    return GetLanauageFontMaterial(GetCurrentLanauage(), materialName);
}

std::shared_ptr<Material> LanauageManager::GetLanauageFontMaterial(LanguageType language,
                                                                   const std::string& materialName) {
    const LanauageConfig* config = Config(language);
    return config ? config->MaterialFor(materialName) : nullptr;
}

void LanauageManager::ChangeCurrentLanauage(LanguageType language) {
    lanauageSettingDataAccess.saveData()->languageType = language;
    lanauageSettingDataAccess.SaveToStorage();
    EventBus::Send(LanauageEvent::Change);
}
