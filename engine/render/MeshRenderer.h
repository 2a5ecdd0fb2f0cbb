#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

// Holds the mesh that the MeshRenderer on the same object draws. The mesh may be shared; runtime
// meshes are edited in place and drawn as they are at render time.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    void VisitFields(FieldVisitor& v) override { v.Field("mesh", mesh); }
};

// Draws its object's MeshFilter mesh, lit by the lights whose rendering-layer mask has its bit.
class MeshRenderer : public Renderer {
public:
    void Draw(GeometryDrawer& drawer, const std::vector<LightSample>& lights) override;
};
