/*
 * Chooses a starting language from the device's and converts the language record to and from JSON.
 * FromDevice builds a record from the device language, and from_json overwrites the field only
 * when it recognises the stored value, so whatever the record held before reading serves as the
 * fallback.
 */
#include "framework/localisation/LanauageSettingData.h"

#include "engine/log/Debug.h"
#include "engine/storage/Json.h"
#include "engine/platform/Application.h"

// Some device languages share a game language: Belarusian gets Russian, and plain Chinese gets the
// simplified script. One without a case here gets English.
LanguageType LanauageSettingData::FromDeviceLanguage(SystemLanguage device) {
    switch (device) {
        case SystemLanguage::Arabic: return LanguageType::Arabic;
        case SystemLanguage::Belarusian:
        case SystemLanguage::Russian: return LanguageType::Russian;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return LanguageType::ChineseSimplified;
        case SystemLanguage::ChineseTraditional: return LanguageType::ChineseTraditional;
        case SystemLanguage::French: return LanguageType::French;
        case SystemLanguage::German: return LanguageType::German;
        case SystemLanguage::Indonesian: return LanguageType::Indonesian;
        case SystemLanguage::Japanese: return LanguageType::Japanese;
        case SystemLanguage::Korean: return LanguageType::Korean;
        case SystemLanguage::Portuguese: return LanguageType::Portuguese;
        case SystemLanguage::Spanish: return LanguageType::Spanish;
        case SystemLanguage::Thai: return LanguageType::Thai;
        case SystemLanguage::Turkish: return LanguageType::Turkish;
        case SystemLanguage::Vietnamese: return LanguageType::Vietnamese;
        default: return LanguageType::English;
    }
}

LanauageSettingData LanauageSettingData::FromDevice() {
    return LanauageSettingData{FromDeviceLanguage(Application::systemLanguage())};
}

void to_json(nlohmann::json& j, const LanauageSettingData& d) {
    // Since the number is what gets saved, renumbering LanguageType would change the meaning of
    // existing records.
    j = nlohmann::json{{"languageType", static_cast<int>(d.languageType)}};
}

void from_json(const nlohmann::json& j, LanauageSettingData& d) {
    // find also returns end when the JSON is not an object, so such a record leaves here too,
    // without a warning.
    const auto it = j.find("languageType");
    if (it == j.end()) return;
    for (const auto& [value, name] : EnumTable(LanguageType{})) {
        // Matching against the enum table means the cast below can only give a declared language:
        // 12 and "Thai" both give Thai, while 99 matches no row. The type is tested before the
        // value because get_ref throws on a mismatch.
        if ((it->is_number_integer() && it->get<long long>() == value) ||
            (it->is_string() && it->get_ref<const std::string&>() == name)) {
            d.languageType = static_cast<LanguageType>(value);
            return;
        }
    }
    Debug::LogWarning("lanauageSetting: unknown language " + it->dump() + ", keeping " +
                      ToEnumStr(d.languageType));
}
