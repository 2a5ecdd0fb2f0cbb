#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// A table as its designer writes it (outline corners, island, pocket places, looks), and the
// geometry derived from it: pockets with their jaws, walls, the collision mesh and the meshes
// of its look.
namespace tabletool {

struct PocketPlace {
    int corner = -1;  // at this outline corner, or
    int edge = -1;    // on the edge from outline[edge] to outline[edge + 1]
    float t = 0.5f;   // at this fraction along it
};

struct TableDesign {
    std::string name;
    std::vector<Vector3> outline;  // counter-clockwise corners (y = 0)
    std::vector<Vector3> island;   // clockwise corners, or empty
    std::vector<PocketPlace> pockets;
    // Material paths by look part: "cloth", "cushion", "rail", "rim", "pocket", "sight", "shade",
    // "islandTop".
    std::map<std::string, std::string> materials;
    float railWidth = 0.15f;
    bool sights = true;

    // False with `error` set for a design that cannot make a table.
    static bool FromJson(const nlohmann::json& j, TableDesign& out, std::string& error);
};

struct PocketLayout {
    Vector3 position;
    Vector3 up;                 // into the playing area
    Vector3 leftJaw, rightJaw;  // centres of the mouth's jaw arcs (left seen along `up`)
    float rimStartAngle = 0;    // degrees: the rim arc leaves its gap towards `up`
};

struct LookMesh {
    std::string name;
    std::string part;  // key into TableDesign::materials
    std::string mesh;  // the mesh's own name: looks with the same one share it
    Vector3 position;  // of the look's object; the vertices are relative to it
    int sortingOrder = 0;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

struct TableLayout {
    std::vector<PocketLayout> pockets;
    std::vector<std::vector<Vector2>> walls;  // prism outlines, x and z
    std::vector<Vector2> cushionArea;         // the touch surface under the whole table
    std::vector<Vector3> collisionVertices;
    std::vector<int> collisionTriangles;
    bool traceable = false;  // the authoring trace walks the collision mesh's outline
    std::vector<LookMesh> looks;
};

constexpr float kBallRadius = 0.043f;
constexpr float kPocketRadius = 0.08f;
// How far a pocket centre sits outside the inset line.
constexpr float kPocketOutset = 0.02f;
constexpr float kJawRadius = 0.07f;
constexpr float kCushionWidth = 0.04f;
constexpr float kWallHeight = 0.2f;

TableLayout Build(const TableDesign& design);

}  // namespace tabletool
