#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

// A shader choice with named parameters. Renderers hand out per-renderer copies (see
// Renderer::material), so fading one cue does not fade every object sharing the asset.
//
// Shaders: "Standard" (lit: Lambert with a highlight from the directional lights) and "Unlit"
// (colour and texture only). Parameters both understand:
//   "_Color" tint, "_MainTex" texture with offset and scale, "_Alpha" opacity multiplier,
//   "_Cull" 2 = cull back faces (default), 0 = draw both sides.
// Standard also reads "_SpecColor" (highlight colour) and "_Shininess" (highlight exponent).
class Material {
public:
    explicit Material(std::string shader = "Standard");

    std::string name;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    bool lit() const { return shader_ != "Unlit"; }

    bool HasProperty(const std::string& property) const;
    // Unknown names read as 0 / clear / null, as an engine shader without the property does.
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    Color GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset) { textures_[property].offset = offset; }
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vector2 scale) { textures_[property].scale = scale; }
    Vector2 GetTextureScale(const std::string& property) const;

    // Shortcuts for "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 v) { SetTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 v) { SetTextureScale("_MainTex", v); }

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, TextureSlot> textures_;
};
