#pragma once
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Enumerations whose constant names are needed at run time (logs, analytics, save keys) are
// declared with NAMED_ENUM. The names are parsed once from the declaration text itself, so the
// list of constants exists in exactly one place.
//
//     NAMED_ENUM(BallState, Stationary = 0, Sliding = 1, Rolling = 2);
//     ToEnumStr(BallState::Rolling) == "Rolling"
namespace enum_text {

using Table = std::vector<std::pair<long long, std::string>>;

// Parses "A = 0, B, C = 7" into (value, name) pairs; a constant without "=" follows the previous.
inline Table Parse(std::string_view decl) {
    Table table;
    long long next = 0;
    size_t pos = 0;
    while (pos <= decl.size()) {
        size_t comma = decl.find(',', pos);
        if (comma == std::string_view::npos) comma = decl.size();
        std::string_view item = decl.substr(pos, comma - pos);
        auto trim = [](std::string_view s) {
            while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
            while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
            return s;
        };
        std::string_view name = item;
        size_t eq = item.find('=');
        if (eq != std::string_view::npos) {
            name = item.substr(0, eq);
            std::string_view num = trim(item.substr(eq + 1));
            long long v = 0;
            bool negative = !num.empty() && num.front() == '-';
            if (negative) num.remove_prefix(1);
            std::from_chars(num.data(), num.data() + num.size(), v);
            next = negative ? -v : v;
        }
        name = trim(name);
        if (!name.empty()) table.emplace_back(next++, std::string(name));
        pos = comma + 1;
    }
    return table;
}

inline std::string Lookup(const Table& table, long long value) {
    for (const auto& [v, n] : table)
        if (v == value) return n;
    return std::to_string(value);
}

}  // namespace enum_text

// Declares `enum class Name : int` and its name table, found by argument-dependent lookup.
#define NAMED_ENUM(Name, ...)                                                       \
    enum class Name : int { __VA_ARGS__ };                                          \
    inline const ::enum_text::Table& EnumTable(Name) {                              \
        static const ::enum_text::Table table = ::enum_text::Parse(#__VA_ARGS__);   \
        return table;                                                               \
    }

// The name of an enum constant; the number as text for a value without a name.
template <class E>
std::string ToEnumStr(E e) {
    return enum_text::Lookup(EnumTable(E{}), static_cast<long long>(e));
}

// Every declared constant of E in declaration order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (const auto& entry : EnumTable(E{})) out.push_back(static_cast<E>(entry.first));
    return out;
}
