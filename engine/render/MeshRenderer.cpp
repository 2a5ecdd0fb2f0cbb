/*
 * Passes the mesh of the object's MeshFilter to the drawer with its world matrix and material
 * parameters, or draws nothing without a mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(MeshFilter);
REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Draw(GeometryDrawer& drawer, const std::vector<LightSample>& lights) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    drawer.DrawMesh(*filter->mesh, transform()->localToWorldMatrix(), SurfaceParams::From(drawMaterial()), lights);
}
