/*
 * Converts JSON to the engine's vectors, rotations, colours and rectangles and back, and checks
 * that anything of the wrong shape throws nlohmann's type_error.
 */
#include <gtest/gtest.h>

#include "engine/assets/JsonMath.h"
#include "engine/storage/Json.h"

namespace {

using nlohmann::json;

TEST(JsonMathTest, ReadsObjectsArraysAndHexColours) {
    // Components left out of an object are zero, here y. The array form has to be complete.
    EXPECT_EQ(json::parse(R"({"x": 1, "z": 3})").get<Vector3>(), Vector3(1, 0, 3));
    EXPECT_EQ(json::parse("[1, 2, 3]").get<Vector3>(), Vector3(1, 2, 3));
    EXPECT_EQ(json::parse("[1.5, -2]").get<Vector2>(), Vector2(1.5f, -2));
    EXPECT_EQ(json::parse("[0, 0, 0, 1]").get<Quaternion>(), Quaternion(0, 0, 0, 1));
    EXPECT_EQ(json::parse("{}").get<Quaternion>(), Quaternion(0, 0, 0, 1)) << "an empty rotation is identity";
    EXPECT_EQ(json::parse("[1, 0.5, 0]").get<Color>(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(json::parse(R"({"r": 1})").get<Color>(), Color(1, 0, 0, 1));
    // Compared as Color32, since hex digits are whole bytes. Six digits imply alpha 255; eight
    // carry their own, here 0x80.
    EXPECT_EQ(Color32(json::parse(R"("#336699")").get<Color>()), Color32(0x33, 0x66, 0x99, 255));
    EXPECT_EQ(Color32(json::parse(R"("#33669980")").get<Color>()), Color32(0x33, 0x66, 0x99, 0x80));
    EXPECT_EQ(json::parse("[1, 2, 3, 4]").get<Rect>(), Rect(1, 2, 3, 4));

    // Values near the edges of float's range must survive the round trip exactly, because == is
    // used without a tolerance.
    for (const Vector3 v : {Vector3(0.1f, -2.5f, 1e-7f), Vector3(3.4e38f, 0, -0.0f)}) {
        EXPECT_EQ(json(v).get<Vector3>(), v) << json(v).dump();
    }
}

TEST(JsonMathTest, RejectsWhatIsNotAVector) {
    const char* bad[] = {"[1]", "[1, 2, 3, 4]", R"("1,2,3")", R"({"x": "1"})", "null", "[1, null, 2]"};
    for (const char* text : bad) {
        EXPECT_THROW(json::parse(text).get<Vector3>(), json::type_error) << text;
    }
    // In turn: five digits, no leading #, digits that are not hex, too few numbers, and a boolean.
    for (const char* text : {R"("#12345")", R"("336699")", R"("#GG0000")", "[1, 2]", "true"}) {
        EXPECT_THROW(json::parse(text).get<Color>(), json::type_error) << text;
    }
}

}  // namespace
