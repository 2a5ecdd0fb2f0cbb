#pragma once
#include <string_view>

// Device languages the game tells apart; everything else reads as Unknown.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Belarusian,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

// From an ISO 639 language code and an optional ISO 3166 country code, as SDL reports
// them ("zh", "TW"). Chinese is split by region: Taiwan, Hong Kong and Macau write
// traditional characters, mainland China and Singapore simplified ones.
SystemLanguage SystemLanguageFromLocale(std::string_view language, std::string_view country);
