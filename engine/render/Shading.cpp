/*
 * Sums ambient light and each directional light's contribution into separate diffuse and specular
 * colours. The sums aren't clamped here: ambient 0.2 plus a white light at a cosine of 0.9 gives
 * 1.1.
 */
#include "engine/render/Shading.h"

#include <cmath>

ShadeResult Shade(Vector3 normal, Vector3 toViewer, const std::vector<LightSample>& lights, Color ambient,
                  Color specColor, float shininess) {
    ShadeResult out{Color(ambient.r, ambient.g, ambient.b, 1), Color(0, 0, 0, 0)};
    for (const LightSample& light : lights) {
        const Vector3 toLight = -light.direction;
        const float lambert = Vector3::Dot(normal, toLight);
        // A light behind the surface adds neither diffuse nor highlight.
        if (lambert <= 0) continue;
        out.diffuse.r += light.color.r * lambert;
        out.diffuse.g += light.color.g * lambert;
        out.diffuse.b += light.color.b * lambert;
        const Vector3 half = (toLight + toViewer).normalized();
        const float nh = Vector3::Dot(normal, half);
        if (nh <= 0) continue;
        // A higher exponent narrows the highlight: 0.9 to the power 40 is about 0.015.
        const float highlight = std::pow(nh, shininess);
        out.specular.r += specColor.r * light.color.r * highlight;
        out.specular.g += specColor.g * light.color.g * highlight;
        out.specular.b += specColor.b * light.color.b * highlight;
    }
    return out;
}
