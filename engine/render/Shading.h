#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// One directional light as the shading sees it: the direction its light travels, and its colour
// already multiplied by its intensity.
struct LightSample {
    Vector3 direction = Vector3::down;
    Color color = Color::white;
};

struct ShadeResult {
    Color diffuse;   // multiplies the surface colour (and texture)
    Color specular;  // added on top
};

// Lambert with a Blinn highlight. `toViewer` is the unit vector from the surface to the camera.
ShadeResult Shade(Vector3 normal, Vector3 toViewer, const std::vector<LightSample>& lights, Color ambient,
                  Color specColor, float shininess);
