/*
 * Loads and saves table prefabs and their meshes, using resource paths as the link between objects
 * in memory and files on disk. The constructor registers callbacks with the prefab loader and
 * writer, so loading a prefab records the path of each mesh it names, and writing one turns the
 * mesh back into that path. Meshes made in code must go through AddMesh before SaveTable, because
 * a mesh with no recorded path has no file to go to. Reading uses the build root alone, while
 * writing goes to each folder in Roots().
 */
#include "tools/tabletool/AssetStore.h"

#include <filesystem>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"
#include "tools/tabletool/PrefabWriter.h"

namespace tabletool {

namespace {

// Assets loaded by path are written as that path.
template <class T>
void RegisterPathWriter() {
    PrefabWriter::RegisterAssetField(typeid(std::shared_ptr<T>), [](const void* value) -> nlohmann::json {
        const auto& asset = *static_cast<const std::shared_ptr<T>*>(value);
        // A null asset and one with an empty path both become JSON null, as neither has a path to
        // load it by.
        if (!asset || asset->path().empty()) return nullptr;
        return asset->path();
    });
}

bool WriteText(const std::string& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::string error;
    if (WriteFileAtomically(file, text, error)) {
        // Shipped content is readable by everyone, like the rest of the tree.
        std::filesystem::permissions(file, std::filesystem::perms(0644), ec);
        return true;
    }
    Debug::LogError("Cannot write " + file + ": " + error);
    return false;
}

}  // namespace

AssetStore::AssetStore(std::string sourceRoot, std::string buildRoot)
    : sourceRoot_(std::move(sourceRoot)), buildRoot_(std::move(buildRoot)) {
    // The root is set before any load, since paths given to Resources are relative to it. The two
    // mesh callbacks below capture this store, so it must outlive every prefab load and write that
    // can call them.
    Resources::SetRootPath(buildRoot_);
    // Meshes named in a prefab are remembered with their path, so they are written back there.
    Prefab::RegisterAssetField(typeid(std::shared_ptr<Mesh>), [this](const nlohmann::json& j, void* dst,
                                                                     std::string& problem) {
        auto& out = *static_cast<std::shared_ptr<Mesh>*>(dst);
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            problem = "expected a mesh path, got " + Json::Describe(j);
            return false;
        }
        out = Resources::Load<Mesh>(j.get<std::string>());
        if (!out) {
            problem = "no mesh \"" + j.get<std::string>() + "\"";
            return false;
        }
        AddMesh(j.get<std::string>(), out);
        return true;
    });
    PrefabWriter::RegisterAssetField(typeid(std::shared_ptr<Mesh>), [this](const void* value) -> nlohmann::json {
        const auto& mesh = *static_cast<const std::shared_ptr<Mesh>*>(value);
        if (!mesh) return nullptr;
        auto it = meshPaths_.find(mesh.get());
        // Both branches are spelled as json because the conditional operator needs one common
        // type. A mesh that was never recorded is written as null.
        return it == meshPaths_.end() ? nlohmann::json(nullptr) : nlohmann::json(it->second);
    });
    RegisterPathWriter<Material>();
    RegisterPathWriter<Sprite>();
}

std::vector<std::string> AssetStore::Roots() const {
    // With equal roots one entry is returned, so the same file is not written twice.
    if (sourceRoot_ == buildRoot_) return {sourceRoot_};
    return {sourceRoot_, buildRoot_};
}

void AssetStore::AddMesh(const std::string& path, std::shared_ptr<Mesh> mesh) {
    // The key is the mesh's address, so meshes_ shares ownership to stop that address being reused
    // by another mesh. Adding a mesh again replaces its path.
    meshPaths_[mesh.get()] = path;
    meshes_.push_back(std::move(mesh));
}

GameObject* AssetStore::LoadTable(const std::string& path) {
    const std::string file = buildRoot_ + "/" + path + ".prefab.json";
    std::string error;
    std::optional<nlohmann::json> j = Resources::ReadJsonFile(file, error);
    std::shared_ptr<GameObject> root;
    if (j) root = Prefab::BuildTemplate(*j, path, error);
    if (!root) {
        Debug::LogError("Cannot read table " + file + ": " + error);
        return nullptr;
    }
    // The store's share keeps the returned raw pointer valid for as long as the store lives.
    loaded_.push_back(root);
    return root.get();
}

bool AssetStore::SaveTable(const GameObject& table, const std::string& path) const {
    bool ok = true;
    for (const MeshFilter* f : table.GetComponentsInChildren<MeshFilter>(true)) {
        if (!f->mesh) continue;
        auto it = meshPaths_.find(f->mesh.get());
        if (it == meshPaths_.end()) {
            Debug::LogError(f->gameObject()->name() + ": a mesh without a path is not saved");
            ok = false;
            continue;
        }
        // WriteText stands before && so that an earlier failure does not skip the remaining
        // writes.
        for (const std::string& root : Roots()) ok = WriteText(root + "/" + it->second + ".json", f->mesh->ToJson().dump() + "\n") && ok;
    }
    const std::string text = PrefabWriter::Write(table).dump(1) + "\n";
    for (const std::string& root : Roots()) ok = WriteText(root + "/" + path + ".prefab.json", text) && ok;
    return ok;
}

}  // namespace tabletool
