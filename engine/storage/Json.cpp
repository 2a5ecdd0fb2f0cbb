#include "engine/storage/Json.h"

#include <algorithm>
#include <cmath>

std::string Json::Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int Json::NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

namespace {

// Whether a number written with a fraction or an exponent lies outside what every int field holds.
// Such a value means nothing in our files, and turning it into an int (as records and tables
// do) has no defined result.
bool HoldsOversizedFloat(const nlohmann::json& value) {
    if (value.is_number_float()) return !(std::fabs(value.get<double>()) < 2147483648.0);
    if (!value.is_structured()) return false;
    // Nesting is already limited, so the recursion is too.
    return std::any_of(value.begin(), value.end(), [](const nlohmann::json& v) { return HoldsOversizedFloat(v); });
}

}  // namespace

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string* error) {
    // Checked before parsing: the parser itself copes, but nothing after it would.
    if (NestingDepth(text) > kMaxDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    if (HoldsOversizedFloat(value)) {
        if (error) *error = "holds a number beyond the range of whole numbers (2147483647)";
        return std::nullopt;
    }
    return value;
}

std::string Json::Describe(const nlohmann::json& value) {
    constexpr size_t kLongest = 40;
    switch (value.type()) {
        case nlohmann::json::value_t::array: return "an array of " + std::to_string(value.size());
        case nlohmann::json::value_t::object: return "an object of " + std::to_string(value.size()) + " members";
        case nlohmann::json::value_t::string: {
            const std::string& s = value.get_ref<const std::string&>();
            if (s.size() <= kLongest) return "the string " + Dump(value);
            std::string head = Dump(s.substr(0, kLongest));
            return "the string " + head.insert(head.size() - 1, "...");
        }
        case nlohmann::json::value_t::null: return "null";
        default: return Dump(value);
    }
}
