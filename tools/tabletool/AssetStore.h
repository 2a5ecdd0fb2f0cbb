#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Mesh;

namespace tabletool {

// Where the tool reads and writes table assets. Everything is read from the assembled resource
// folder (which holds the painted textures); what the tool writes goes into the source tree and
// into the assembled folder alike, so a following command sees it without a rebuild.
class AssetStore {
public:
    AssetStore(std::string sourceRoot, std::string buildRoot);

    // Meshes by the resource path they are saved under.
    void AddMesh(const std::string& path, std::shared_ptr<Mesh> mesh);
    // A table prefab by resource path ("Tables/ClassicTable"), read from its file (not the
    // cache) into a template the store keeps; null with a log line when it cannot be read.
    GameObject* LoadTable(const std::string& path);
    // The prefab and every mesh it uses; false on any failure.
    bool SaveTable(const GameObject& table, const std::string& path) const;
    // The folders written to: the source tree, then the assembled folder.
    std::vector<std::string> Roots() const;

private:
    std::string sourceRoot_, buildRoot_;
    std::map<const Mesh*, std::string> meshPaths_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    std::vector<std::shared_ptr<GameObject>> loaded_;
};

}  // namespace tabletool
