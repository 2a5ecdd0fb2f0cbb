#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Json.h"

namespace {

std::string Arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string Objects(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"({"a":)";
    s += "0";
    return s + std::string(depth, '}');
}

TEST(Json, ParseRefusesNestingDeeperThanTheLimit) {
    const int limit = Json::kMaxDepth;
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // null: parses
    };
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
        EXPECT_EQ(error, c.error ? c.error : "");
    }
}

TEST(Json, DescribeNamesLargeValuesInsteadOfPrintingThem) {
    nlohmann::json big = nlohmann::json::array();
    for (int i = 0; i < 5000; ++i) big.push_back(i);
    EXPECT_EQ(Json::Describe(big), "an array of 5000");
    EXPECT_EQ(Json::Describe(nlohmann::json{{"a", 1}, {"b", 2}}), "an object of 2 members");
    EXPECT_EQ(Json::Describe("short"), "the string \"short\"");
    EXPECT_EQ(Json::Describe(std::string(5000, 'x')), "the string \"" + std::string(40, 'x') + "...\"");
    EXPECT_EQ(Json::Describe(2.5), "2.5");
    EXPECT_EQ(Json::Describe(nullptr), "null");
}

}  // namespace
