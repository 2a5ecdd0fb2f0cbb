/*
 * Assembles a table's game object tree from a design and the layout computed from it. The layout
 * is checked first, so a design that cannot be traced leaves no objects behind. The tree then
 * grows in sections under one template root: collision mesh, outline markers, pockets, walls,
 * cushion and visible parts, with the table components pointed at the pieces they need. Each new
 * mesh is handed to the caller's mesh callback with a resource path under "Tables/" and the
 * design's name, and materials are fetched through a second callback.
 */
#include "tools/tabletool/TableBuilder.h"

#include <cmath>
#include <map>

#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/log/Debug.h"
#include "engine/query/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "physics/pockets/Hole.h"
#include "physics/table/GenerateStaticCubemap.h"
#include "physics/table/Cushion.h"
#include "physics/table/Table.h"
#include "physics/table/Wall.h"

namespace tabletool {

using namespace Billiard;

namespace {

// The position is relative to the parent, unlike in AddArc, which takes a world position.
GameObject* Child(const std::string& name, Transform* parent, Vector3 position = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

// Copies only the geometry. Position, sorting order and material belong to the game object, which
// lets several objects share one mesh.
std::shared_ptr<Mesh> ToMesh(const std::string& name, const LookMesh& look) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->vertices = look.vertices;
    mesh->normals = look.normals;
    mesh->uv = look.uv;
    mesh->colors = look.colors;
    mesh->triangles = look.triangles;
    return mesh;
}

void AddArc(const std::string& name, Transform* pocket, Vector3 worldCentre, float startAngle, float angle,
            Ref<Arc>& slot) {
    GameObject* go = GameObject::Create(name, pocket);
    // Set in world space because the pocket is already rotated, and a local offset would be turned
    // with it.
    go->transform()->SetPosition(worldCentre);
    Arc* arc = go->AddComponent<Arc>();
    arc->startAngle = startAngle;
    arc->angle = angle;
    slot = arc;
}

}  // namespace

GameObject* BuildTable(const TableDesign& d, const BuildAssets& assets) {
    const TableLayout layout = Build(d);
    if (!layout.traceable) {
        Debug::LogError(d.name + ": no corner order lets the outline trace walk the collision mesh");
        return nullptr;
    }
    GameObject* root = GameObject::CreateTemplate(d.name);
    Transform* rt = root->transform();
    Table* table = root->AddComponent<Table>();
    TableUtil* util = root->AddComponent<TableUtil>();
    // The lists are rebuilt from the markers at start, as the authoring commands left them.
    util->custom = true;

    GameObject* collide = Child("CollideMesh", rt);
    auto collisionMesh = std::make_shared<Mesh>();
    collisionMesh->name = d.name + "CollideMesh";
    collisionMesh->vertices = layout.collisionVertices;
    collisionMesh->triangles = layout.collisionTriangles;
    // One up normal per vertex, so the count has to follow the vertices assigned above.
    collisionMesh->normals.assign(collisionMesh->vertices.size(), Vector3::up);
    collide->AddComponent<MeshFilter>()->mesh = collisionMesh;
    assets.mesh("Tables/" + d.name + "/CollideMesh", collisionMesh);
    util->collideMeshFilter = collide->GetComponent<MeshFilter>();

    // Markers are named from "1" in outline order, directly under the root; four points give "1"
    // to "4". The island's markers restart at "1" under their own parent, which keeps the two sets
    // apart.
    for (size_t i = 0; i < d.outline.size(); ++i) Child(std::to_string(i + 1), rt, d.outline[i]);
    if (!d.island.empty()) {
        GameObject* island = Child("Hole", rt);
        for (size_t i = 0; i < d.island.size(); ++i) Child(std::to_string(i + 1), island->transform(), d.island[i]);
        table->holeTrans = island->transform();
        util->holePointRoot = island->transform();
    }

    GameObject* pockets = Child("Pockets", rt);
    for (size_t i = 0; i < layout.pockets.size(); ++i) {
        const PocketLayout& p = layout.pockets[i];
        GameObject* go = Child("Pocket" + std::to_string(i + 1), pockets->transform(), p.position);
        go->SetTag("Hole");
        go->SetLayer(LayerMask::NameToLayer("Hole"));
        // The pocket's up axis lies in the table plane, pointing into the play area.
        go->transform()->SetRotation(Quaternion::LookRotation(Vector3::down, p.up));
        Hole* hole = go->AddComponent<Hole>();
        // The arcs come after the pocket's rotation, since turning the parent later would swing
        // the jaw arcs away from their world positions. The rim arc shares the pocket's centre and
        // spans 300 from its start angle, while both jaws are full circles.
        AddArc("InArc", go->transform(), p.position, p.rimStartAngle, 300.0f, hole->inArc);
        AddArc("OutLeftArc", go->transform(), p.leftJaw, 0.0f, 360.0f, hole->outLeftArc);
        AddArc("OutRightArc", go->transform(), p.rightJaw, 0.0f, 360.0f, hole->outRightArc);
    }

    GameObject* walls = Child("Walls", rt);
    for (size_t i = 0; i < layout.walls.size(); ++i) {
        // When there is an island, its wall is the last in the list. With seven walls, i = 6 gives
        // 7 == 7 and the name "IslandWall", and the others are "Wall1" to "Wall6". Without an
        // island, all are numbered.
        const bool island = !d.island.empty() && i + 1 == layout.walls.size();
        GameObject* go = Child(island ? "IslandWall" : "Wall" + std::to_string(i + 1), walls->transform());
        go->SetTag("Wall");
        go->SetLayer(LayerMask::NameToLayer("Wall"));
        go->AddComponent<Wall>();
        auto* prism = go->AddComponent<PolygonPrismCollider>();
        prism->points = layout.walls[i];
        prism->bottom = 0.0f;
        prism->height = kWallHeight;
    }

    GameObject* cushion = Child("Cushion", rt);
    cushion->SetLayer(LayerMask::NameToLayer("Cushion"));
    cushion->AddComponent<Cushion>();
    auto* surface = cushion->AddComponent<PolygonPrismCollider>();
    surface->points = layout.cushionArea;
    // From -0.02 with a height of 0.02, the top lies at 0, the level where the walls start.
    surface->bottom = -0.02f;
    surface->height = 0.02f;

    GameObject* look = Child("Look", rt);
    std::map<std::string, std::shared_ptr<Mesh>> meshes;
    for (const LookMesh& m : layout.looks) {
        GameObject* go = Child(m.name, look->transform(), m.position);
        // The reference points into the map, where a new name starts as null, so filling it below
        // also stores the mesh for later parts. Parts that share a mesh name get the geometry of
        // the first one, so their own vertices must match it and only position, order and material
        // may differ.
        std::shared_ptr<Mesh>& mesh = meshes[m.mesh];
        if (!mesh) {
            mesh = ToMesh(d.name + m.mesh, m);
            assets.mesh("Tables/" + d.name + "/" + m.mesh, mesh);
        }
        go->AddComponent<MeshFilter>()->mesh = mesh;
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->sortingOrder = m.sortingOrder;
        // The material is chosen by part, not by mesh, so every part used in the layout needs an
        // entry in the design's materials.
        renderer->SetSharedMaterial(assets.material(d.materials.at(m.part)));
    }

    // The environment image is seen from above the middle of the cloth, at a lamp's height.
    root->AddComponent<GenerateStaticCubemap>()->renderPosition = Child("CubemapPoint", rt, Vector3(0, 1.2f, 0))->transform();
    return root;
}

}  // namespace tabletool
