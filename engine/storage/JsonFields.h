#pragma once
// A type's JSON form declared in its header without the JSON library, which costs every file
// that includes it seconds of compile time:
//   Header:  JSON_FIELDS_DECLARE(ItemData);
//   .cpp:    #include "engine/storage/Json.h"
//            JSON_FIELDS_DEFINE(ItemData, item, count)
// Fields are written by name; on reading, a missing field keeps its default, as files of older
// versions need. Both go in the type's own namespace, so the conversions are found by ADL.
#include <nlohmann/json_fwd.hpp>

#define JSON_FIELDS_DECLARE(Type)                       \
    void to_json(nlohmann::json& j, const Type& value); \
    void from_json(const nlohmann::json& j, Type& value)

#define JSON_FIELDS_DEFINE(Type, ...)                                                          \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))               \
    }                                                                                          \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {             \
        const Type nlohmann_json_default_obj{};                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }
