/*
 * Generates spheres, tapered cylinders, boxes and quads as indexed triangles. Each builder appends
 * positions, normals and texture coordinates in step, so one index serves all three arrays, and
 * winds its triangles clockwise seen from outside. Round shapes repeat their first column at the
 * seam; boxes and quads share AddFace, which gives each face its own four vertices and so hard
 * edges.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace MeshPrimitives {

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    // Fewer than 3 segments or 2 rings would enclose no volume, so smaller requests are raised.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    for (int i = 0; i <= rings; ++i) {
        const float lat = -Mathf::PI / 2 + Mathf::PI * i / rings;
        // The extra column at j = segments lies where j = 0 does but has u = 1; without it the
        // last strip would run back from 31/32 to 0 at 32 segments.
        for (int j = 0; j <= segments; ++j) {
            const float lon = 2 * Mathf::PI * j / segments;
            const Vector3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            mesh->vertices.push_back(n * radius);
            mesh->normals.push_back(n);
            mesh->uv.emplace_back((float)j / segments, (float)i / rings);
        }
    }
    const int row = segments + 1;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            // Corners of one grid cell: a and d on the lower ring, b and c above them. With 32
            // segments a row holds 33 vertices, so the first cell is 0, 33, 34, 1.
            const int a = i * row + j, b = (i + 1) * row + j, c = (i + 1) * row + j + 1, d = i * row + j + 1;
            // In the top row b and c meet at the pole, and in the bottom row a and d do, so the
            // skipped triangles would have no area.
            if (i != rings - 1) mesh->triangles.insert(mesh->triangles.end(), {a, b, c});  // not at the north pole
            if (i != 0) mesh->triangles.insert(mesh->triangles.end(), {a, c, d});          // not at the south pole
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> TaperedCylinder(float startRadius, float endRadius, float length, int segments) {
    segments = std::max(3, segments);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "TaperedCylinder";
    // Tilts the side normals towards the narrower end: radii 2 and 1 over length 4 give a z part
    // of 0.25 before normalising.
    const float slope = length > 0 ? (startRadius - endRadius) / length : 0;
    for (int j = 0; j <= segments; ++j) {
        const float a = 2 * Mathf::PI * j / segments;
        const float c = std::cos(a), s = std::sin(a);
        const Vector3 n = Vector3(c, s, slope).normalized();
        mesh->vertices.emplace_back(startRadius * c, startRadius * s, 0);
        mesh->normals.push_back(n);
        mesh->uv.emplace_back((float)j / segments, 0);
        mesh->vertices.emplace_back(endRadius * c, endRadius * s, length);
        mesh->normals.push_back(n);
        mesh->uv.emplace_back((float)j / segments, 1);
    }
    for (int j = 0; j < segments; ++j) {
        // Side vertices come in pairs, even at z = 0 and odd at z = length, so the first strip
        // uses 0, 1, 3 and 2.
        const int a = 2 * j, b = 2 * j + 1, c = 2 * j + 3, d = 2 * j + 2;
        mesh->triangles.insert(mesh->triangles.end(), {a, d, c, a, c, b});
    }
    // Caps with their own flat normals.
    for (int cap = 0; cap < 2; ++cap) {
        const float z = cap == 0 ? 0 : length, r = cap == 0 ? startRadius : endRadius;
        // An end with no radius is a cone's tip and needs no cap.
        if (r <= 0) continue;
        const Vector3 n = cap == 0 ? Vector3::back : Vector3::forward;
        const int centre = (int)mesh->vertices.size();
        mesh->vertices.emplace_back(0, 0, z);
        mesh->normals.push_back(n);
        mesh->uv.emplace_back(0.5f, 0.5f);
        for (int j = 0; j <= segments; ++j) {
            const float a = 2 * Mathf::PI * j / segments;
            mesh->vertices.emplace_back(r * std::cos(a), r * std::sin(a), z);
            mesh->normals.push_back(n);
            mesh->uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
        }
        for (int j = 0; j < segments; ++j) {
            const int p = centre + 1 + j, q = centre + 2 + j;
            // The caps face opposite ways, so the rim order is swapped for the near one.
            if (cap == 1)
                mesh->triangles.insert(mesh->triangles.end(), {centre, p, q});
            else
                mesh->triangles.insert(mesh->triangles.end(), {centre, q, p});
        }
    }
    return mesh;
}

namespace {

void AddFace(Mesh& mesh, Vector3 centre, Vector3 n, Vector3 v, Vector3 half) {
    // Corners c0..c3 = -u-v, -u+v, +u+v, +u-v with u x v = -n wind clockwise seen from outside.
    const Vector3 u = Vector3::Cross(n, v);
    // Scaling by component picks the half size along each axis, which works because n and v are
    // axis directions.
    const Vector3 hu = Vector3::Scale(u, half), hv = Vector3::Scale(v, half);
    const int base = (int)mesh.vertices.size();
    const Vector3 corners[4] = {centre - hu - hv, centre - hu + hv, centre + hu + hv, centre + hu - hv};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        mesh.vertices.push_back(corners[i]);
        mesh.normals.push_back(n);
        mesh.uv.push_back(uvs[i]);
    }
    mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

std::shared_ptr<Mesh> Box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    const Vector3 h = size * 0.5f;
    const Vector3 faces[6][2] = {{Vector3::up, Vector3::forward},   {Vector3::down, Vector3::forward},
                                 {Vector3::right, Vector3::up},     {Vector3::left, Vector3::up},
                                 {Vector3::forward, Vector3::up},   {Vector3::back, Vector3::up}};
    // For size (2, 4, 6) the top face is centred at (0, 2, 0) and reaches 1 along X and 3 along Z.
    for (const auto& f : faces) AddFace(*mesh, Vector3::Scale(f[0], h), f[0], f[1], h);
    return mesh;
}

std::shared_ptr<Mesh> Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    AddFace(*mesh, Vector3::zero, Vector3::back, Vector3::up, Vector3(width * 0.5f, height * 0.5f, 0));
    return mesh;
}

}  // namespace MeshPrimitives
