#include "framework/config/GlobalConfig.h"

#include <string_view>
#include <utility>

namespace {

// A name or a number that names a constant; anything else makes the asset malformed.
template <class E, class Names>
void ReadEnum(const nlohmann::json& j, E& v, const Names& names, const char* what) {
    for (const auto& [value, name] : names)
        if ((j.is_string() && j.get_ref<const std::string&>() == name) ||
            (j.is_number_integer() && j.get<long long>() == static_cast<long long>(value))) {
            v = static_cast<E>(value);
            return;
        }
    throw nlohmann::json::type_error::create(302, std::string("not a ") + what + ": " + j.dump(), &j);
}

const std::pair<LogType, std::string_view> kLogTypes[] = {
    {LogType::Error, Debug::TypeName(LogType::Error)},
    {LogType::Assert, Debug::TypeName(LogType::Assert)},
    {LogType::Warning, Debug::TypeName(LogType::Warning)},
    {LogType::Log, Debug::TypeName(LogType::Log)},
    {LogType::Exception, Debug::TypeName(LogType::Exception)},
};

}  // namespace

void to_json(nlohmann::json& j, ABVersion v) { j = ToEnumStr(v); }
void from_json(const nlohmann::json& j, ABVersion& v) { ReadEnum(j, v, EnumTable(ABVersion{}), "ABVersion"); }
void to_json(nlohmann::json& j, LogType v) { j = Debug::TypeName(v); }
void from_json(const nlohmann::json& j, LogType& v) { ReadEnum(j, v, kLogTypes, "LogType"); }
void to_json(nlohmann::json& j, LanguageType v) { j = ToEnumStr(v); }
void from_json(const nlohmann::json& j, LanguageType& v) { ReadEnum(j, v, EnumTable(LanguageType{}), "LanguageType"); }
