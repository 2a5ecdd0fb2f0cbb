#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tools/tabletool/TableLayout.h"

class GameObject;
class Material;
class Mesh;

namespace tabletool {

// Where the builder finds a material by path, and where a mesh it makes will live.
struct BuildAssets {
    std::function<std::shared_ptr<Material>(const std::string& path)> material;
    // Called for each mesh with the resource path it is saved under ("Tables/<Table>/<Part>").
    std::function<void(const std::string& path, const std::shared_ptr<Mesh>& mesh)> mesh;
};

// A new table object tree from a design: the Table with its TableUtil (not yet prepared), the
// collision mesh, the outline vertex objects "1", "2", ..., the island markers under "Hole", the
// pockets with their arcs, the walls, the cushion and the look. A template: it never starts.
GameObject* BuildTable(const TableDesign& design, const BuildAssets& assets);

}  // namespace tabletool
