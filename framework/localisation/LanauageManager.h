#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/localisation/LanauageConfig.h"
#include "framework/localisation/LanauageSettingData.h"
#include "framework/singletons/Singletons.h"
#include "framework/storage/StorageDataAccess.h"

class Font;
class Material;

// The interface language, the texts of the language table by key, and each language's font
// and font materials. The saved language is read on first use; only ChangeCurrentLanauage
// writes it, and only it tells the live texts (LanauageEvent::Change).
class LanauageManager : public PersistentSingleton<LanauageManager> {
    EVENT_LISTENER(LanauageManager, ManagerBase) {}

    StorageDataAccess<LanauageSettingData> lanauageSettingDataAccess{
        "lanauageSetting", [] { return std::make_shared<LanauageSettingData>(LanauageSettingData::FromDevice()); }};
    // Per language, loaded once; a missing asset stays cached as none.
    std::map<LanguageType, std::shared_ptr<LanauageConfig>> dicLanguageConfig;

    LanguageType GetCurrentLanauage();

    // The key's text in the current (or the given) language; the key itself, with an error
    // line, when the table has no such key.
    std::string GetString(const std::string& key);
    std::string GetString(const std::string& key, LanguageType language);
    bool HaveString(const std::string& key);

    // None when the language's asset is missing.
    std::shared_ptr<Font> GetLanauageFont();
    std::shared_ptr<Font> GetLanauageFont(LanguageType language);
    std::shared_ptr<Material> GetLanauageFontMaterial(const std::string& materialName);
    std::shared_ptr<Material> GetLanauageFontMaterial(LanguageType language, const std::string& materialName);

    void ChangeCurrentLanauage(LanguageType language);

protected:
    void Awake() override;

private:
    const LanauageConfig* Config(LanguageType language);
};
