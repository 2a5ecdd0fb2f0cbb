#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

class GameObject;

// Writes a game object tree back into the prefab JSON that the asset loader reads: name, tag,
// layer, active flag, transform, components with every field their VisitFields declares, and
// children. Ref fields become {"ref": path from the root}; asset fields are written by the
// writer registered for their type (their resource path), others are left out with a warning.
namespace PrefabWriter {

using AssetFieldWriter = std::function<nlohmann::json(const void* value)>;
void RegisterAssetField(std::type_index type, AssetFieldWriter writer);

nlohmann::json Write(const GameObject& root);

// Pretty JSON with a final newline, written atomically; false (and a log line) on failure.
bool Save(const GameObject& root, const std::string& file);

}  // namespace PrefabWriter
