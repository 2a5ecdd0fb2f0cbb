/*
 * Fills a language's font and three text materials from JSON asset paths, and picks one of those
 * materials by a material's name. An asset that was not named or not found stays null, so
 * MaterialFor can return a null pointer.
 */
#include "framework/localisation/LanauageConfig.h"

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/storage/Json.h"

namespace {

template <class T>
std::shared_ptr<T> LoadNamed(const nlohmann::json& j, const char* field) {
    const auto it = j.find(field);
    // A missing or non-string field gives null without a log; only a path that fails to load is
    // reported.
    if (it == j.end() || !it->is_string()) return nullptr;
    const std::string& path = it->get_ref<const std::string&>();
    std::shared_ptr<T> asset = Resources::Load<T>(path);
    if (!asset) Debug::LogError(std::string("LanauageConfig: ") + field + " \"" + path + "\" not found");
    return asset;
}

}  // namespace

const std::shared_ptr<Material>& LanauageConfig::MaterialFor(std::string_view materialName) const {
    // Tested first, so a name holding both "Outline" and "Drop Shadow" gets the outline material.
    if (materialName.find("Outline") != std::string_view::npos) return outlineMaterial;
    if (materialName.find("Drop Shadow") != std::string_view::npos) return dropShadowMaterial;
    return commonMaterial;
}

void from_json(const nlohmann::json& j, LanauageConfig& c) {
    c.font = LoadNamed<Font>(j, "font");
    c.commonMaterial = LoadNamed<Material>(j, "commonMaterial");
    c.dropShadowMaterial = LoadNamed<Material>(j, "dropShadowMaterial");
    c.outlineMaterial = LoadNamed<Material>(j, "outlineMaterial");
}
