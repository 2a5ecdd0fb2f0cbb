#pragma once
// JSON forms of the engine's math types, shared by prefabs, materials, atlases and level
// files. Written as objects ({"x":..,"y":..}); read from objects (missing members are 0, a
// colour's alpha 1) or from arrays ([x, y, z]); colours also from "#RRGGBB" / "#RRGGBBAA".
// Anything else throws nlohmann::json::type_error, which the loaders turn into a log line.
#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector2& v);
void to_json(nlohmann::json& j, const Vector3& v);
void from_json(const nlohmann::json& j, Vector3& v);
void to_json(nlohmann::json& j, const Vector4& v);
void from_json(const nlohmann::json& j, Vector4& v);
void to_json(nlohmann::json& j, const Quaternion& q);
void from_json(const nlohmann::json& j, Quaternion& q);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);
// {"x","y","width","height"} or [x, y, width, height].
void to_json(nlohmann::json& j, const Rect& r);
void from_json(const nlohmann::json& j, Rect& r);
