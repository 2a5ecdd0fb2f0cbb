#pragma once
#include <memory>

#include "engine/render/Mesh.h"

// Built-in model shapes with normals and texture coordinates.
namespace MeshPrimitives {

// UV sphere around the origin, poles on the Y axis. u runs once round the equator starting at +X
// (towards +Z), v from the south pole (0) to the north pole (1), so a decal painted into the
// texture sits at a fixed spot on the ball and turns with it.
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 32, int rings = 16);

// Cylinder along +Z from z = 0 (radius `startRadius`) to z = length (radius `endRadius`), closed.
// u runs round the side, v along it.
std::shared_ptr<Mesh> TaperedCylinder(float startRadius, float endRadius, float length, int segments = 16);

// Box centred on the origin.
std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one);

// Flat rectangle centred on the origin in the X-Y plane, facing -Z (towards a camera behind it).
std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);

}  // namespace MeshPrimitives
