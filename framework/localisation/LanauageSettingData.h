#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/platform/SystemLanguage.h"
#include "framework/localisation/LanguageType.h"

// The saved interface language (record "lanauageSetting"). A new record starts in the device's
// language when the game has it, else in English.
struct LanauageSettingData {
    LanguageType languageType = LanguageType::English;

    static LanguageType FromDeviceLanguage(SystemLanguage device);
    // A record made from the language the device reports now.
    static LanauageSettingData FromDevice();
};

// The language is stored as its number; a name is read too. Anything else leaves the field as
// it was, so a damaged record falls back to its default rather than being thrown away.
void to_json(nlohmann::json& j, const LanauageSettingData& d);
void from_json(const nlohmann::json& j, LanauageSettingData& d);
