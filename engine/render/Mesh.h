#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Triangle mesh data in local space. Front faces wind clockwise seen from outside (the engine's
// left-handed convention); back faces are culled. Runtime meshes (the curved aiming ribbon) are
// cleared and refilled every frame.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty: the renderer treats the mesh as unlit-flat (normal up)
    std::vector<Vector2> uv;       // empty: no texture coordinates
    std::vector<Color> colors;     // empty: white
    std::vector<int> triangles;    // three vertex indices per triangle

    void Clear();
    // Smooth normals: each vertex gets the normalised sum of its faces' normals.
    void RecalculateNormals();
    // False when an index is out of range or the optional arrays do not match the vertices.
    bool IsValid() const;
    // A hash of everything the mesh holds: caches of work done on a mesh check it is unchanged.
    uint64_t ContentHash() const;

    // The small JSON model format:
    //   {"name": "...", "vertices": [[x,y,z],...], "triangles": [i,j,k,...],
    //    "normals": [[x,y,z],...], "uv": [[u,v],...], "colors": [[r,g,b,a],...]}
    // normals, uv and colors are optional; missing normals are computed. Returns null and logs
    // on malformed data.
    static std::shared_ptr<Mesh> FromJson(const nlohmann::json& j);
    static std::shared_ptr<Mesh> FromJsonText(const std::string& text);
    static std::shared_ptr<Mesh> LoadJsonFile(const std::string& path);
    // The same format, written so that FromJson reads back exactly this mesh: floats as their
    // shortest exact text, normals chosen to survive the normalisation on reading.
    nlohmann::json ToJson() const;
};
