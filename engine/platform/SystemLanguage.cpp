/*
 * Turns a language code and a country code into a SystemLanguage, ignoring case. Chinese is
 * decided by region in code, the other languages by a table of exact codes, and whatever matches
 * neither becomes Unknown.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view language, std::string_view country) {
    // Indonesian is listed twice because "in" is the older code for "id". Codes must be lower case
    // here, since the lookup compares them with lowered input.
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 15> kByCode{{
        {"ar", SystemLanguage::Arabic},     {"be", SystemLanguage::Belarusian}, {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese},
    }};
    const std::string lang = Lower(language);
    if (lang == "zh") {
        const std::string region = Lower(country);
        if (region == "tw" || region == "hk" || region == "mo") return SystemLanguage::ChineseTraditional;
        if (region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
        // A missing or different region leaves the script open: "zh" with "" gives plain Chinese,
        // while "zh" with "TW" has already returned ChineseTraditional.
        return SystemLanguage::Chinese;
    }
    for (const auto& [code, value] : kByCode) {
        if (lang == code) return value;
    }
    return SystemLanguage::Unknown;
}
