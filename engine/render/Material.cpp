/*
 * Stores parameters by name in separate maps for numbers, colours and texture slots. The
 * constructor fills in defaults, setters add names that are not there yet, and getters look up
 * without inserting, so a read never makes HasProperty true.
 */
#include "engine/render/Material.h"

Material::Material(std::string shader) : shader_(std::move(shader)) {
    // The defaults every shader of ours declares.
    floats_["_Alpha"] = 1;
    floats_["_Cull"] = 2;
    floats_["_Shininess"] = 40;
    colors_["_Color"] = Color::white;
    colors_["_SpecColor"] = Color(0.45f, 0.45f, 0.45f, 1);
    // The slot exists without an image: HasProperty is true for it while GetTexture gives null.
    textures_["_MainTex"] = TextureSlot{};
}

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) || colors_.count(property) || textures_.count(property);
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
    // Only the image is replaced; an existing slot keeps its offset and scale, and a new one
    // starts at (0, 0) and (1, 1).
    textures_[property].texture = std::move(texture);
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.texture;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vector2(0, 0) : it->second.offset;
}

Vector2 Material::GetTextureScale(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vector2(1, 1) : it->second.scale;
}
