/*
 * Lets the resource system load meshes from JSON files and registers meshes as a prefab field
 * type.
 */
#include "engine/render/MeshAsset.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Prefab.h"
#include "engine/storage/Json.h"

std::span<const std::string_view> AssetLoader<Mesh>::Extensions() {
    static constexpr std::string_view kExtensions[] = {".json"};
    return kExtensions;
}

std::shared_ptr<Mesh> AssetLoader<Mesh>::LoadFile(const std::string& file, std::string& error) {
    std::optional<nlohmann::json> j = Resources::ReadJsonFile(file, error);
    if (!j) return nullptr;
    std::shared_ptr<Mesh> mesh = Mesh::FromJson(*j);
    // FromJson has already logged the precise reason.
    if (!mesh) error = "not a mesh";
    return mesh;
}

namespace {
// Initialising this constant runs the registration during static initialisation.
const bool registered [[maybe_unused]] = [] {
    Prefab::RegisterAssetField<Mesh>();
    return true;
}();
}  // namespace
