/*
 * Lights add themselves to one shared list when constructed and leave it when destroyed, so all()
 * hands out non-owning pointers.
 */
#include "engine/render/Light.h"

#include <algorithm>

REGISTER_COMPONENT(Light);

Color RenderSettings::ambientLight{0.32f, 0.32f, 0.34f, 1};

namespace {
std::vector<Light*>& Registry() {
    // Never destroyed: components may outlive static destruction at exit.
    static auto* all = new std::vector<Light*>();
    return *all;
}
}  // namespace

Light::Light() { Registry().push_back(this); }

Light::~Light() {
    auto& r = Registry();
    // std::remove keeps the remaining lights in order; erase then drops the leftover tail.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Light*>& Light::all() { return Registry(); }

void Light::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    v.Field("color", color);
    v.Field("intensity", intensity);
    v.Field("renderingLayerMask", renderingLayerMask);
}
