#pragma once
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/GeometryDrawer.h"
#include "engine/assets/Material.h"

// Base of everything a camera draws. A camera draws a renderer when the renderer is enabled, its
// object is active and the object's layer is in the camera's culling mask. Renderers draw in
// `sortingOrder`, then far to near.
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    int sortingOrder = 0;

    std::shared_ptr<Material> sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of its material, made from the shared one on first use (an empty
    // Standard material when there is none); changing it ("_Alpha", texture offset) touches no
    // other renderer.
    Material* material();
    // The bit that a light's rendering-layer mask must contain to light this renderer: the bit of
    // the object's layer.
    int renderingLayerBit() const;

    // Where the renderer sorts: its object's world position.
    virtual Vector3 sortPoint() const;
    virtual void Draw(GeometryDrawer& drawer, const std::vector<LightSample>& lights) = 0;

    // Every renderer that exists, in creation order (enabled or not).
    static const std::vector<Renderer*>& all();

    void VisitFields(FieldVisitor& v) override;

protected:
    const Material* drawMaterial() const { return material_.get(); }

private:
    std::shared_ptr<Material> material_;
    bool instanced_ = false;  // material_ is this renderer's own copy
};
