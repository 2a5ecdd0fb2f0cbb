#pragma once
// Floats written with the shortest text that reads back as the same float, so the assets stay
// readable and round-trip exactly.
#include <charconv>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace tabletool {

inline nlohmann::json Number(float f) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    return std::stod(std::string(buf, end));
}

inline nlohmann::json Numbers(std::initializer_list<float> fs) {
    nlohmann::json a = nlohmann::json::array();
    for (float f : fs) a.push_back(Number(f));
    return a;
}

}  // namespace tabletool
