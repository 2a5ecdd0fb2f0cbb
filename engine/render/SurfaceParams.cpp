/*
 * Flattens a material into plain drawing values, keeping the struct's defaults for optional
 * properties it lacks.
 */
#include "engine/render/SurfaceParams.h"

#include <algorithm>

#include "engine/assets/Material.h"

SurfaceParams SurfaceParams::From(const Material* m) {
    SurfaceParams p;
    if (!m) return p;
    const std::string& shader = m->shader;
    p.lit = !(shader.rfind("Unlit", 0) == 0 || shader.rfind("Sprites", 0) == 0);
    p.color = m->color();
    // An "_Alpha" of 0.5 with a colour alpha of 0.8 gives 0.4.
    p.alpha = std::clamp((m->HasProperty("_Alpha") ? m->GetFloat("_Alpha") : 1.0f) * p.color.a, 0.0f, 1.0f);
    // A plain pointer that keeps nothing alive: the texture must be held elsewhere while these
    // parameters are in use.
    p.texture = m->mainTexture().get();
    p.offset = m->mainTextureOffset();
    p.scale = m->mainTextureScale();
    if (m->HasProperty("_SpecColor")) p.specColor = m->GetColor("_SpecColor");
    if (m->HasProperty("_Shininess")) p.shininess = std::max(1.0f, m->GetFloat("_Shininess"));
    if (m->HasProperty("_Cull")) p.cull = (int)m->GetFloat("_Cull");
    return p;
}
