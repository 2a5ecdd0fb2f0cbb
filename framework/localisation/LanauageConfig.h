#pragma once
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class Font;
class Material;

// The font and font materials of one language, the data asset "Configs/Lanauage/<LanguageType
// name>": {"font": "Fonts/NotoSansThai-Regular", "commonMaterial": "...", "dropShadowMaterial":
// "...", "outlineMaterial": "..."}, each a resource path. A path that names nothing reads as none
// (logged), so one broken reference does not hide the rest of the language.
struct LanauageConfig {
    std::shared_ptr<Font> font;
    std::shared_ptr<Material> commonMaterial;
    std::shared_ptr<Material> dropShadowMaterial;
    std::shared_ptr<Material> outlineMaterial;

    // The material a text whose present material is called `materialName` takes in this
    // language: "Outline" anywhere in the name picks the outline one, else "Drop Shadow" the
    // shadow one, else the common one.
    const std::shared_ptr<Material>& MaterialFor(std::string_view materialName) const;
};

void from_json(const nlohmann::json& j, LanauageConfig& c);
