/*
 * Reads animation clips and animator controllers from JSON files for the resource system, and
 * registers both as types that prefab fields can refer to. Each loader reads the file, hands the
 * JSON to the type's own FromJson, and names the result after its file when the JSON gives no
 * name. A file that can't be read yields null.
 */
#include "engine/anim/AnimAssets.h"

#include <filesystem>

#include "engine/assets/Prefab.h"
#include "engine/storage/Json.h"

namespace {

// The bool exists to run the two registrations during static initialization; its value is never
// read.
const bool registered [[maybe_unused]] = [] {
    Prefab::RegisterAssetField<AnimationClip>();
    Prefab::RegisterAssetField<AnimatorController>();
    return true;
}();

// Cuts the whole double extension: "ui/open.anim.json" gives "open", where path::stem() would
// leave "open.anim".
std::string Stem(const std::string& file, std::string_view extension) {
    std::string name = std::filesystem::path(file).filename().string();
    if (name.ends_with(extension)) name.resize(name.size() - extension.size());
    return name;
}

}  // namespace

std::span<const std::string_view> AssetLoader<AnimationClip>::Extensions() {
    static constexpr std::string_view kExtensions[] = {".anim.json"};
    return kExtensions;
}

std::shared_ptr<AnimationClip> AssetLoader<AnimationClip>::LoadFile(const std::string& file,
                                                                    std::string& error) {
    std::optional<nlohmann::json> json = Resources::ReadJsonFile(file, error);
    if (!json) return nullptr;
    auto clip = AnimationClip::FromJson(*json, &error);
    // A clip is played by its name, which is its file's unless it says otherwise.
    if (clip && clip->name.empty()) clip->name = Stem(file, ".anim.json");
    return clip;
}

std::span<const std::string_view> AssetLoader<AnimatorController>::Extensions() {
    static constexpr std::string_view kExtensions[] = {".controller.json"};
    return kExtensions;
}

std::shared_ptr<AnimatorController> AssetLoader<AnimatorController>::LoadFile(const std::string& file,
                                                                              std::string& error) {
    std::optional<nlohmann::json> json = Resources::ReadJsonFile(file, error);
    if (!json) return nullptr;
    auto controller = AnimatorController::FromJson(
        *json, [](const std::string& path) { return Resources::Load<AnimationClip>(path); }, &error);
    if (controller && controller->name.empty()) controller->name = Stem(file, ".controller.json");
    return controller;
}
