/*
 * Keeps the list of live renderers that cameras walk, and gives each renderer a shared or private
 * material. Constructor and destructor maintain the list; material() swaps the shared material for
 * a copy on first call, and SetSharedMaterial undoes that.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
std::vector<Renderer*>& Registry() {
    // Never destroyed: components may outlive static destruction at exit.
    static auto* all = new std::vector<Renderer*>();
    return *all;
}
}  // namespace

Renderer::Renderer() { Registry().push_back(this); }

Renderer::~Renderer() {
    auto& r = Registry();
    // std::remove keeps the remaining order, on which the cameras' tie-break depends.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Renderer*>& Renderer::all() { return Registry(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    // Clears the flag so the next material() copies the new material instead of changing the
    // shared one.
    instanced_ = false;
}

Material* Renderer::material() {
    if (!instanced_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        instanced_ = true;
    }
    return material_.get();
}

int Renderer::renderingLayerBit() const { return 1 << (gameObject()->layer() % 32); }

Vector3 Renderer::sortPoint() const { return transform()->position(); }

void Renderer::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    v.Field("sortingOrder", sortingOrder);
    // A clone shares the material until it asks for its own copy.
    v.Field("material", material_);
}
