#pragma once
// Prefabs: JSON trees of game objects, loaded as templates (Resources::Load<GameObject>) and
// cloned with GameObject::Instantiate.
//
// "<path>.prefab.json" holds one object; the root takes its name from the file:
//   {"name": "Pocket", "tag": "Hole", "layer": "Hole", "active": true,
//    "transform": {"localPosition": [0, 0, 1], "localEulerAngles": [0, 90, 0], "localScale": [1, 1, 1]},
//    "components": [{"type": "SphereCollider", "enabled": true, "fields": {"radius": 0.08}}],
//    "children": [ ...objects... ]}
// Component fields are bound through the component's VisitFields: numbers, strings, bools, enums
// (by number, or by name for enums with a name table), vectors and colours (see JsonMath.h),
// arrays, nested structs as objects, and
// - Ref fields: {"ref": "Child/Grandchild"} (a path from the prefab root, "" for the root; the
//   field's type picks the object or its first matching component), {"prefab": "Balls/Ball1"}
//   (another prefab's template root) or null;
// - asset fields (std::shared_ptr<Sprite>, <SpriteAtlas>, <TextAsset>, <Material>, <Font>,
//   <AudioClip>, <GameObject>): the resource path, or for a sprite in an atlas
//   {"atlas": "Sprites/ItemAtlas", "sprite": "gold"}.
// A file that is not such a tree, or names a component type nobody registered, yields null. A
// field problem (wrong type, unknown name, missing asset or object) is logged and the field
// keeps its default; the rest of the prefab loads.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"

template <>
struct AssetLoader<GameObject> {
    static std::span<const std::string_view> Extensions();
    // The template root, shared: it stays in the template space until the last holder lets go.
    static std::shared_ptr<GameObject> LoadFile(const std::string& file, std::string& error);
    // False once the template was destroyed (EngineLoop::Reset destroys every object).
    static std::function<bool()> Watch(const std::shared_ptr<GameObject>& prefab);
};

namespace Prefab {

// Builds a template tree from one object's JSON. Null with `error` set for a structural
// problem; field problems are logged with `where` as their prefix.
std::shared_ptr<GameObject> BuildTemplate(const nlohmann::json& object, const std::string& where, std::string& error);

// Reads an asset field of a type the loader does not know yet; `dst` points at a value of that
// type. Returns false with `problem` set when the JSON does not name a usable asset.
using AssetFieldReader = std::function<bool(const nlohmann::json& value, void* dst, std::string& problem)>;
void RegisterAssetField(std::type_index type, AssetFieldReader reader);

// Fields held as std::shared_ptr<T> of any type Resources can load, named by the asset's path
// (or null). `load` sets *dst (a std::shared_ptr<T>) to the asset at `path`, or clears it when
// `path` is null; false when no such asset exists.
using PathAssetLoader = bool (*)(const std::string* path, void* dst);
void RegisterPathAssetField(std::type_index type, PathAssetLoader load);

template <class T>
void RegisterAssetField() {
    RegisterPathAssetField(typeid(std::shared_ptr<T>), [](const std::string* path, void* dst) {
        auto& out = *static_cast<std::shared_ptr<T>*>(dst);
        out = path ? Resources::Load<T>(*path) : nullptr;
        return !path || out != nullptr;
    });
}

}  // namespace Prefab
