#pragma once
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

// The text forms the tables write: lists split at one character, and whole decimal integers.
namespace TextParse {

// Every piece between separators, empty ones included: "a,,b" gives "a", "", "b"; "" gives one
// empty piece.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

namespace detail {
template <class T>
bool TryParseNumber(std::string_view text, T& out) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}
}  // namespace detail

// A whole integer, optionally signed and surrounded by blanks; false (out untouched) for
// anything else, an empty text or a value outside int included.
inline bool TryParseInt(std::string_view text, int& out) { return detail::TryParseNumber(text, out); }
// A decimal number ("0.45", "-2", "1e3") in the same form.
inline bool TryParseFloat(std::string_view text, float& out) { return detail::TryParseNumber(text, out); }

}  // namespace TextParse
