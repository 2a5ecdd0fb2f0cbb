/*
 * Converts the math types to and from JSON through the to_json and from_json overloads that
 * nlohmann::json finds by argument type. The readers share Components, which fills a float array
 * from either JSON form and starts from per-type defaults. Input that does not fit ends in Fail,
 * so a caller sees the same exception family as for a failed get.
 */
#include "engine/assets/JsonMath.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/storage/Json.h"

namespace {

// Id 302 is the library's own id for a value of the wrong type.
[[noreturn]] void Fail(const nlohmann::json& j, const char* what) {
    throw nlohmann::json::type_error::create(302, std::string("expected ") + what + ", got " + Json::Describe(j), &j);
}

// Reads members by name from an object, or by position from an array of exactly that many
// numbers (`optional` trailing members may be left out of the array).
template <size_t N>
std::array<float, N> Components(const nlohmann::json& j, const std::array<const char*, N>& names, const char* what,
                                size_t required = N, std::array<float, N> defaults = {}) {
    std::array<float, N> out = defaults;
    if (j.is_object()) {
        // A missing member keeps its default and unknown members are ignored, but a member that is
        // present must be a number, so null fails.
        for (size_t i = 0; i < N; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) Fail(j, what);
            out[i] = it->template get<float>();
        }
        return out;
    }
    // With required 3 and N 4, a colour [0.2, 0.4, 0.6] passes and its alpha keeps the default 1;
    // two or five numbers fail.
    if (!j.is_array() || j.size() < required || j.size() > N) Fail(j, what);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) Fail(j, what);
        out[i] = j[i].template get<float>();
    }
    return out;
}

// Writes the colour only when the whole text is valid.
bool HexColor(const std::string& s, Color& c) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Checked beforehand because strtol would also take a sign or stop quietly at a bad digit.
    for (size_t i = 1; i < s.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    // Two hex digits become 0 to 1: "#FF000080" gives red 255/255 = 1 and alpha 128/255, about
    // 0.5.
    auto byte = [&](size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
    c = Color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
    return true;
}

}  // namespace

void to_json(nlohmann::json& j, const Vector2& v) { j = {{"x", v.x}, {"y", v.y}}; }
void from_json(const nlohmann::json& j, Vector2& v) {
    auto c = Components<2>(j, {"x", "y"}, "a 2D vector");
    v = Vector2(c[0], c[1]);
}

void to_json(nlohmann::json& j, const Vector3& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
void from_json(const nlohmann::json& j, Vector3& v) {
    auto c = Components<3>(j, {"x", "y", "z"}, "a 3D vector");
    v = Vector3(c[0], c[1], c[2]);
}

void to_json(nlohmann::json& j, const Vector4& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }
void from_json(const nlohmann::json& j, Vector4& v) {
    auto c = Components<4>(j, {"x", "y", "z", "w"}, "a 4D vector");
    v = Vector4(c[0], c[1], c[2], c[3]);
}

void to_json(nlohmann::json& j, const Quaternion& q) { j = {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }
void from_json(const nlohmann::json& j, Quaternion& q) {
    // Members left out of an object fall back to the identity rotation; an array must give all
    // four.
    auto c = Components<4>(j, {"x", "y", "z", "w"}, "a quaternion", 4, {0, 0, 0, 1});
    q = Quaternion(c[0], c[1], c[2], c[3]);
}

void to_json(nlohmann::json& j, const Color& c) { j = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_string()) {
        if (!HexColor(j.get<std::string>(), c)) Fail(j, "a colour");
        return;
    }
    auto v = Components<4>(j, {"r", "g", "b", "a"}, "a colour", 3, {0, 0, 0, 1});
    c = Color(v[0], v[1], v[2], v[3]);
}

void to_json(nlohmann::json& j, const Rect& r) { j = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }
void from_json(const nlohmann::json& j, Rect& r) {
    auto v = Components<4>(j, {"x", "y", "width", "height"}, "a rectangle");
    r = Rect(v[0], v[1], v[2], v[3]);
}
