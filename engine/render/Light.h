#pragma once
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

// A directional light shining along its object's forward axis. It lights the renderers whose
// rendering-layer bit (the bit of their object's layer) is in `renderingLayerMask`; a renderer lit
// by several lights adds them up.
class Light : public Behaviour {
public:
    Light();
    ~Light() override;

    Color color = Color::white;
    float intensity = 1;
    int renderingLayerMask = -1;

    static const std::vector<Light*>& all();

    void VisitFields(FieldVisitor& v) override;
};

// Scene-wide lighting.
struct RenderSettings {
    static Color ambientLight;
};
