#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class Material;
class Sprite;

// How the drawing reads a material. Shaders whose name starts with "Unlit" or "Sprites" are unlit;
// every other (the default "Standard") is Lambert with a highlight. Parameters a material does not
// set take the shader's defaults: "_Alpha" 1, "_Cull" 2 (back faces), "_SpecColor" a soft grey,
// "_Shininess" 40.
struct SurfaceParams {
    bool lit = true;
    Color color = Color::white;  // "_Color"
    float alpha = 1;             // "_Alpha" times the colour's alpha
    const Sprite* texture = nullptr;  // "_MainTex"
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    Color specColor{0.45f, 0.45f, 0.45f, 1};
    float shininess = 40;
    int cull = 2;  // 2 back faces, 1 front faces, 0 none

    // Null reads as a plain white Standard material.
    static SurfaceParams From(const Material* material);
};
