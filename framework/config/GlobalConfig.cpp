#include "framework/config/GlobalConfig.h"

#include <span>
#include <string_view>
#include <utility>

namespace {

template <class E>
using NameTable = std::span<const std::pair<E, std::string_view>>;

template <class E>
void WriteEnum(nlohmann::json& j, E v, NameTable<E> names) {
    for (const auto& [value, name] : names)
        if (value == v) {
            j = name;
            return;
        }
    j = static_cast<int>(v);
}

// A name or a number that names a constant; anything else makes the asset malformed.
template <class E>
void ReadEnum(const nlohmann::json& j, E& v, NameTable<E> names, const char* what) {
    for (const auto& [value, name] : names)
        if ((j.is_string() && j.get_ref<const std::string&>() == name) ||
            (j.is_number_integer() && j.get<long long>() == static_cast<long long>(value))) {
            v = value;
            return;
        }
    throw nlohmann::json::type_error::create(302, std::string("not a ") + what + ": " + j.dump(), &j);
}

const std::pair<ABVersion, std::string_view> kABVersions[] = {{ABVersion::A, "A"}, {ABVersion::B, "B"}};

const std::pair<LogType, std::string_view> kLogTypes[] = {
    {LogType::Error, Debug::TypeName(LogType::Error)},
    {LogType::Assert, Debug::TypeName(LogType::Assert)},
    {LogType::Warning, Debug::TypeName(LogType::Warning)},
    {LogType::Log, Debug::TypeName(LogType::Log)},
    {LogType::Exception, Debug::TypeName(LogType::Exception)},
};

const std::pair<LanguageType, std::string_view> kLanguages[] = {
    {LanguageType::Arabic, "Arabic"},
    {LanguageType::ChineseSimplified, "ChineseSimplified"},
    {LanguageType::ChineseTraditional, "ChineseTraditional"},
    {LanguageType::English, "English"},
    {LanguageType::French, "French"},
    {LanguageType::German, "German"},
    {LanguageType::Indonesian, "Indonesian"},
    {LanguageType::Japanese, "Japanese"},
    {LanguageType::Korean, "Korean"},
    {LanguageType::Portuguese, "Portuguese"},
    {LanguageType::Russian, "Russian"},
    {LanguageType::Spanish, "Spanish"},
    {LanguageType::Thai, "Thai"},
    {LanguageType::Turkish, "Turkish"},
    {LanguageType::Vietnamese, "Vietnamese"},
};

}  // namespace

void to_json(nlohmann::json& j, ABVersion v) { WriteEnum<ABVersion>(j, v, kABVersions); }
void from_json(const nlohmann::json& j, ABVersion& v) { ReadEnum<ABVersion>(j, v, kABVersions, "ABVersion"); }
void to_json(nlohmann::json& j, LogType v) { WriteEnum<LogType>(j, v, kLogTypes); }
void from_json(const nlohmann::json& j, LogType& v) { ReadEnum<LogType>(j, v, kLogTypes, "LogType"); }
void to_json(nlohmann::json& j, LanguageType v) { WriteEnum<LanguageType>(j, v, kLanguages); }
void from_json(const nlohmann::json& j, LanguageType& v) { ReadEnum<LanguageType>(j, v, kLanguages, "LanguageType"); }
