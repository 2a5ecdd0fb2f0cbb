/*
 * Stores material parameters in one map per kind and fills them from a JSON description. Getters
 * never add entries, and setters overwrite or insert. The texture setters change one part of a
 * slot, so sprite, offset and scale can be set in any order. LoadFile goes through the same
 * setters except for textures, whose slots it builds whole.
 */
#include "engine/assets/Material.h"

#include "engine/assets/JsonMath.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Json.h"

namespace {

// The maps compare with std::less<>, so a string_view finds its key without a temporary string. A
// missing name gives the fallback.
template <class Map, class V>
V Get(const Map& m, std::string_view name, V fallback) {
    auto it = m.find(name);
    return it == m.end() ? fallback : it->second;
}

// Looks the name up first, so a std::string key is built only for a new entry.
template <class Map, class V>
void Set(Map& m, std::string_view name, V value) {
    auto it = m.find(name);
    if (it == m.end()) m.emplace(std::string(name), std::move(value));
    else it->second = std::move(value);
}

}  // namespace

// The kinds have separate maps, so one name can hold a float and a colour at the same time.
bool Material::HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) || textures_.contains(name);
}

float Material::GetFloat(std::string_view name) const { return Get(floats_, name, 0.0f); }
void Material::SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
Color Material::GetColor(std::string_view name) const { return Get(colors_, name, Color::white); }
void Material::SetColor(std::string_view name, Color value) { Set(colors_, name, value); }
Vector4 Material::GetVector(std::string_view name) const { return Get(vectors_, name, Vector4()); }
void Material::SetVector(std::string_view name, Vector4 value) { Set(vectors_, name, value); }

std::shared_ptr<Sprite> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.sprite;
}

// Copies the slot, changes the sprite and stores it back, which preserves an offset or scale set
// earlier.
void Material::SetTexture(std::string_view name, std::shared_ptr<Sprite> sprite) {
    TextureSlot slot = Get(textures_, name, TextureSlot{});
    slot.sprite = std::move(sprite);
    Set(textures_, name, std::move(slot));
}

Vector2 Material::GetTextureOffset(std::string_view name) const { return Get(textures_, name, TextureSlot{}).offset; }

// Creates the slot if needed, so HasProperty can be true while GetTexture still gives null.
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    TextureSlot slot = Get(textures_, name, TextureSlot{});
    slot.offset = offset;
    Set(textures_, name, std::move(slot));
}

Vector2 Material::GetTextureScale(std::string_view name) const { return Get(textures_, name, TextureSlot{}).scale; }

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    TextureSlot slot = Get(textures_, name, TextureSlot{});
    slot.scale = scale;
    Set(textures_, name, std::move(slot));
}

std::span<const std::string_view> Material::Extensions() {
    static constexpr std::string_view kExtensions[] = {".mat.json"};
    return kExtensions;
}

std::shared_ptr<Material> Material::LoadFile(const std::string& file, std::string& error) {
    std::optional<nlohmann::json> json = Resources::ReadJsonFile(file, error);
    if (!json) return nullptr;
    if (!json->is_object()) {
        error = "a material is a JSON object";
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    const nlohmann::json none = nlohmann::json::object();
    // These are named copies because items() only refers to its object; a temporary would be gone
    // before the loop ran. A missing section becomes the empty object and its loop does nothing.
    const nlohmann::json floats = json->value("floats", none), colors = json->value("colors", none),
                         vectors = json->value("vectors", none), textures = json->value("textures", none);
    material->shader = json->value("shader", std::string());
    for (const auto& [name, v] : floats.items()) material->SetFloat(name, v.get<float>());
    for (const auto& [name, v] : colors.items()) material->SetColor(name, v.get<Color>());
    for (const auto& [name, v] : vectors.items()) material->SetVector(name, v.get<Vector4>());
    for (const auto& [name, v] : textures.items()) {
        TextureSlot slot;
        // A texture entry may leave out its sprite, but a sprite that is named and cannot be
        // loaded fails the whole material.
        if (auto sprite = v.find("sprite"); sprite != v.end()) {
            slot.sprite = Resources::Load<Sprite>(sprite->get<std::string>());
            if (!slot.sprite) {
                error = "texture \"" + sprite->get<std::string>() + "\" not found";
                return nullptr;
            }
        }
        // The slot's initial values are the fallbacks: {"offset": [0.5, 0]} gives offset (0.5, 0)
        // and leaves scale at (1, 1).
        slot.offset = v.value("offset", slot.offset);
        slot.scale = v.value("scale", slot.scale);
        material->textures_[name] = std::move(slot);
    }
    return material;
}
