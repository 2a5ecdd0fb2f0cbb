#pragma once
// Meshes as resources: "<path>.json" in the model format of Mesh::FromJson, loaded and shared
// through Resources::Load<Mesh>(path), and named by that path in prefab fields
// (MeshFilter "mesh": "Tables/ClassicTable/Cloth").
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/render/Mesh.h"

template <>
struct AssetLoader<Mesh> {
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<Mesh> LoadFile(const std::string& file, std::string& error);
};
