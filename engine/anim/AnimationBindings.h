#pragma once

#include <functional>
#include <string>
#include <string_view>

class GameObject;

// How clips write the properties they name. The engine registers the transform properties and
// "active"; the UI registers its own ("alpha", "color.a", "anchoredPosition.x", "sprite", ...).
namespace AnimationBindings {

// Returns false when the object lacks what the property needs (the clip then skips it).
using FloatWriter = std::function<bool(GameObject&, float)>;
using SpriteWriter = std::function<bool(GameObject&, const std::string&)>;

void RegisterFloat(std::string property, FloatWriter writer);
void RegisterSprite(SpriteWriter writer);

// False for an unknown property or an object that lacks it.
bool WriteFloat(GameObject& target, std::string_view property, float value);
bool WriteSprite(GameObject& target, const std::string& spriteName);

}  // namespace AnimationBindings
