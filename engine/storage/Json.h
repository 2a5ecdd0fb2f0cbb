#pragma once
// The JSON form of saved records and data files (nlohmann::json), with the conventions every
// record relies on:
// - a record class declares its fields with NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT (or
//   the NON_INTRUSIVE form), so a field missing from an older file keeps its default;
// - records held by pointer (std::shared_ptr<T>) read and write null for an empty pointer,
//   so a list can keep empty slots (the shop's daily offers do);
// - a std::optional field reads and writes null while it is empty (a map or list that is absent
//   until its first write, as the player record keeps them);
// - 64-bit tick counts are plain integers and round-trip exactly.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace nlohmann {
template <class T>
struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(json& j, const std::shared_ptr<T>& p) {
        if (p) j = *p;
        else j = nullptr;
    }
    static void from_json(const json& j, std::shared_ptr<T>& p) {
        if (j.is_null()) p = nullptr;
        else p = std::make_shared<T>(j.template get<T>());
    }
};

template <class T>
struct adl_serializer<std::optional<T>> {
    static void to_json(json& j, const std::optional<T>& o) {
        if (o) j = *o;
        else j = nullptr;
    }
    static void from_json(const json& j, std::optional<T>& o) {
        if (j.is_null()) o.reset();
        else o = j.template get<T>();
    }
};
}  // namespace nlohmann

namespace Json {
// Deepest nesting of arrays and objects a reader accepts. Every reader of our files walks the
// tree recursively (prefab builders, field binders, the serialiser), so deeper input would
// overflow the stack; real files stay far below this.
inline constexpr int kMaxDepth = 128;

// Compact text. Invalid UTF-8 inside strings is replaced rather than thrown on.
std::string Dump(const nlohmann::json& value);
// Nullopt for text that is not one complete JSON value, that nests deeper than kMaxDepth, or
// that holds a fractional or exponent number of 2^31 or more in size; `error` (when given)
// then says which.
std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);
// How deeply arrays and objects nest in the text (brackets inside strings do not count).
int NestingDepth(std::string_view text);
// A short description of a value for log lines ("an array of 3", "the string \"abc\""): error
// messages about outside input quote it only this far, however large it is.
std::string Describe(const nlohmann::json& value);
}  // namespace Json
