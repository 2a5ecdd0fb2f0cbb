/*
 * Tests the limits that Json::Parse places on its input, and the short descriptions Json::Describe
 * gives of values. Parse returns an empty optional and fills in the error text when it refuses,
 * and the cases check both together. Nested input is built by two small helpers, so depths around
 * and far past the limit need no long literals.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Json.h"

namespace {

// Arrays(2) gives "[[]]", which is two levels deep.
std::string Arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Objects(2) gives {"a":{"a":0}}: the number in the middle adds no level.
std::string Objects(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"({"a":)";
    s += "0";
    return s + std::string(depth, '}');
}

TEST(Json, ParseRefusesNestingDeeperThanTheLimit) {
    // The expected messages spell out 128, so changing the constant means changing them too.
    const int limit = Json::kMaxDepth;
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // null: parses
    };
    // Brackets count only outside strings. After an escaped quote the string is still open, so its
    // 1000 braces are ignored. After an escaped backslash the string ends, and the outer bracket
    // plus 128 arrays makes 129 levels. Unclosed deep input must report its depth, not bad syntax.
    const Case cases[] = {
        {"arrays at the limit", Arrays(limit), nullptr},
        {"objects at the limit", Objects(limit), nullptr},
        {"arrays one deeper", Arrays(limit + 1), "nested deeper than 128 levels"},
        {"objects one deeper", Objects(limit + 1), "nested deeper than 128 levels"},
        {"mixed, far deeper", "{\"k\": " + Arrays(100000) + "}", "nested deeper than 128 levels"},
        {"unclosed deep brackets", std::string(100000, '['), "nested deeper than 128 levels"},
        {"brackets inside a string", "[\"" + std::string(1000, '[') + "\"]", nullptr},
        {"escaped quote keeps the string open", R"(["\")" + std::string(1000, '{') + "\"]", nullptr},
        {"escaped backslash closes it", R"(["\\", )" + Arrays(limit) + "]", "nested deeper than 128 levels"},
        {"not JSON", "{\"a\": ", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const bool parsed = Json::Parse(c.text, &error).has_value();
        EXPECT_EQ(parsed, c.error == nullptr);
        // On success the error text has to remain empty.
        EXPECT_EQ(error, c.error ? c.error : "");
    }
}

// Read into an int field (records and tables do), a float past the int range has no defined value.
TEST(Json, ParseRefusesFloatsBeyondTheIntRange) {
    const std::string refused = "holds a number beyond the range of whole numbers (2147483647)";
    const struct {
        const char* text;
        bool parses;
    } cases[] = {
        {"1e55", false},
        {R"({"a": [1, -2147483648.5]})", false},
        {"[2147483647.0, -2147483647.5, 0.25]", true},
        {"[9999999999, -9999999999]", true},  // whole numbers are read as 64-bit integers
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(Json::Parse(c.text, &error).has_value(), c.parses);
        EXPECT_EQ(error, c.parses ? "" : refused);
    }
}

TEST(Json, DescribeNamesLargeValuesInsteadOfPrintingThem) {
    nlohmann::json big = nlohmann::json::array();
    for (int i = 0; i < 5000; ++i) big.push_back(i);
    EXPECT_EQ(Json::Describe(big), "an array of 5000");
    EXPECT_EQ(Json::Describe(nlohmann::json{{"a", 1}, {"b", 2}}), "an object of 2 members");
    EXPECT_EQ(Json::Describe("short"), "the string \"short\"");
    // Long strings are cut to their first 40 characters, followed by dots inside the quotes.
    EXPECT_EQ(Json::Describe(std::string(5000, 'x')), "the string \"" + std::string(40, 'x') + "...\"");
    EXPECT_EQ(Json::Describe(2.5), "2.5");
    EXPECT_EQ(Json::Describe(nullptr), "null");
}

}  // namespace
