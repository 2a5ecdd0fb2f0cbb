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
#include "tools/tabletool/JsonNumbers.h"
#include "tools/tabletool/PrefabWriter.h"

namespace tabletool {

namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The text to write for a normal so that reading it (which normalises) gives this normal back,
// and a mesh read and written again stays as it is. Normalising can swap two neighbouring
// floats back and forth; then the other one of the pair is written.
Vector3 NormalToWrite(Vector3 n) {
    if (Same(n.normalized(), n)) return n;
    const Vector3 m = n.normalized();
    return Same(m.normalized(), n) ? m : n;
}

nlohmann::json MeshJson(const Mesh& m) {
    nlohmann::json j;
    j["name"] = m.name;
    nlohmann::json v = nlohmann::json::array(), n = nlohmann::json::array(), uv = nlohmann::json::array(),
                   c = nlohmann::json::array();
    for (Vector3 p : m.vertices) v.push_back(Numbers({p.x, p.y, p.z}));
    for (Vector3 p : m.normals) {
        p = NormalToWrite(p);
        n.push_back(Numbers({p.x, p.y, p.z}));
    }
    for (Vector2 p : m.uv) uv.push_back(Numbers({p.x, p.y}));
    for (Color k : m.colors) c.push_back(Numbers({k.r, k.g, k.b, k.a}));
    j["vertices"] = v;
    j["triangles"] = m.triangles;
    if (!m.normals.empty()) j["normals"] = n;
    if (!m.uv.empty()) j["uv"] = uv;
    if (!m.colors.empty()) j["colors"] = c;
    return j;
}

// Assets loaded by path are written as that path.
template <class T>
void RegisterPathWriter() {
    PrefabWriter::RegisterAssetField(typeid(std::shared_ptr<T>), [](const void* value) -> nlohmann::json {
        const auto& asset = *static_cast<const std::shared_ptr<T>*>(value);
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
            problem = "expected a mesh path, got " + j.dump();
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
        return it == meshPaths_.end() ? nlohmann::json(nullptr) : nlohmann::json(it->second);
    });
    RegisterPathWriter<Material>();
    RegisterPathWriter<Sprite>();
}

std::vector<std::string> AssetStore::Roots() const {
    if (sourceRoot_ == buildRoot_) return {sourceRoot_};
    return {sourceRoot_, buildRoot_};
}

void AssetStore::AddMesh(const std::string& path, std::shared_ptr<Mesh> mesh) {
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
        for (const std::string& root : Roots()) ok = WriteText(root + "/" + it->second + ".json", MeshJson(*f->mesh).dump() + "\n") && ok;
    }
    const std::string text = PrefabWriter::Write(table).dump(1) + "\n";
    for (const std::string& root : Roots()) ok = WriteText(root + "/" + path + ".prefab.json", text) && ok;
    return ok;
}

}  // namespace tabletool
