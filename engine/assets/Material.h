#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

// Named shader parameters, read by the render layer ("_Alpha", "_Color", "_MainTex" with its
// offset and scale). Loaded from "<path>.mat.json":
//   {"shader": "Unlit/Transparent", "floats": {"_Alpha": 1}, "colors": {"_Color": "#FFFFFFFF"},
//    "vectors": {"_Params": [0, 0, 1, 1]},
//    "textures": {"_MainTex": {"sprite": "Sprites/AimLine", "offset": [0, 0], "scale": [1, 1]}}}
// A loaded material is shared; copy it to change parameters for one user only.
class Material : public Asset {
public:
    struct TextureSlot {
        std::shared_ptr<Sprite> sprite;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
    };

    std::string shader;

    // Unset parameters read as 0 (colours: white, scale: 1).
    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    std::shared_ptr<Sprite> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Sprite> sprite);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);

    // "_MainTex" and "_Color", as most shaders name them.
    std::shared_ptr<Sprite> mainTexture() const { return GetTexture(kMainTex); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(Vector2 v) { SetTextureOffset(kMainTex, v); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(Vector2 v) { SetTextureScale(kMainTex, v); }
    Color color() const { return GetColor(kColor); }
    void SetColor(Color c) { SetColor(kColor, c); }

    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kColor = "_Color";

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<Material> LoadFile(const std::string& file, std::string& error);

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};
