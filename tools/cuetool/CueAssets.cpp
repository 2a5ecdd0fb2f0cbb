/*
 * Builds the JSON assets of the cues from two tables: the fixed part list below and the looks in
 * Designs(). WriteAssets writes one mesh per part, shared by the designs, then for each design a
 * prefab and one material per part. These files find each other by path strings alone, so the
 * names that go into file names must match those put into the mesh, material and sprite
 * references. Painted textures are only named here; WriteTextures makes the PNGs.
 */
#include "tools/cuetool/CueAssets.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "tools/common/JsonFile.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "tools/cuetool/CueDesigns.h"

namespace cuetool {

namespace {

using nlohmann::json;

// Drawn over the balls; the shadow and the extend-line glow just under their own parts.
constexpr int kCueOrder = 20, kGlowOrder = 19, kShadowOrder = 8;
constexpr float kHeight = 1.0f;  // PoolCue::height: the cue's origin above the cloth
// Must equal the end of the last part, 1.436 + 0.012 = 1.448, because the shadow strip takes its
// length from it.
constexpr float kLength = 1.448f;

// One turned part of the cue, from `from` (its tip end) to from + length, tapering r0 to r1.
struct Part {
    // Becomes the mesh file, the node name and the end of the material name, and PlainColour and
    // Material choose cases by its text.
    const char* name;
    float from, length, r0, r1;
    const char* texture;  // the painted texture's suffix, or null for a plain colour
};

// Each `from` is the sum of the lengths before it: 0.012 + 0.026 = 0.038 for the shaft. Changing a
// length therefore means shifting the later parts and kLength. Radii carry on from part to part
// except at the joint, which starts at 0.0140 where the shaft ends at 0.0132, leaving a small
// collar.
const std::vector<Part>& Parts() {
    static const std::vector<Part> parts = {
        {"Tip", 0.000f, 0.012f, 0.0088f, 0.0091f, nullptr},
        {"Ferrule", 0.012f, 0.026f, 0.0091f, 0.0094f, nullptr},
        {"Shaft", 0.038f, 0.700f, 0.0094f, 0.0132f, "Shaft"},
        {"Joint", 0.738f, 0.028f, 0.0140f, 0.0142f, nullptr},
        {"Forearm", 0.766f, 0.340f, 0.0142f, 0.0172f, "Forearm"},
        {"Wrap", 1.106f, 0.220f, 0.0172f, 0.0188f, "Wrap"},
        {"Sleeve", 1.326f, 0.110f, 0.0188f, 0.0205f, "Sleeve"},
        {"Bumper", 1.436f, 0.012f, 0.0205f, 0.0195f, nullptr},
    };
    return parts;
}

// Two digits per channel: '#', eight digits and the closing null fill the ten chars exactly.
std::string Hex(Color c) {
    const Color32 b(c);
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
    return text;
}

// A brace list turns into a JSON object only if each entry is a pair starting with a string; {0,
// 180, 0} therefore becomes an array. Scale is fixed at one, so sizes have to come from the
// meshes.
json Transform(json position, json euler) {
    return {{"localPosition", std::move(position)}, {"localEulerAngles", std::move(euler)}, {"localScale", {1, 1, 1}}};
}

json MeshNode(const std::string& name, const std::string& mesh, const std::string& material, int order, json transform) {
    return {{"name", name},
            {"transform", std::move(transform)},
            {"components",
             {{{"type", "MeshFilter"}, {"fields", {{"mesh", mesh}}}},
              {{"type", "MeshRenderer"}, {"fields", {{"material", material}, {"sortingOrder", order}}}}}}};
}

// The colour of a part that has no painted texture.
Color PlainColour(const CueDesign& d, const std::string& part) {
    if (part == "Tip") return d.tip;
    if (part == "Ferrule") return d.ferrule;
    if (part == "Joint") return d.joint;
    // The fallback as well as the bumper's case: a new plain part without a line above takes this
    // colour.
    return d.bumper;
}

json Material(const CueDesign& d, const Part& part) {
    // The joint counts as metal, with a white highlight and shininess 90 in place of the design's
    // own value.
    const bool metal = std::string(part.name) == "Joint";
    json m = {{"shader", "Standard"},
              {"colors",
               {{"_Color", part.texture ? "#FFFFFFFF" : Hex(PlainColour(d, part.name))},
                {"_SpecColor", metal ? "#FFFFFFFF" : "#8C8C84FF"}}},
              {"floats", {{"_Shininess", metal ? 90.0f : d.shininess}, {"_Alpha", 1.0f}}}};
    if (part.texture) {
        // Has to match the file WriteTextures paints, for example PoolCue_01_Shaft.
        m["textures"] = {{"_MainTex", {{"sprite", "PoolCues/Textures/" + d.name + "_" + part.texture}}}};
    }
    return m;
}

// Child positions are relative to the root, which sits at kHeight, so the shadow's -kHeight +
// 0.004 leaves it 0.004 above the cloth. The half turns about y send a strip's +z length backwards
// from the tip.
json Prefab(const CueDesign& d) {
    json parts = json::array();
    for (const Part& p : Parts()) {
        // The parts run backwards from the tip along the cue's -Z.
        parts.push_back(MeshNode(p.name, std::string("PoolCues/Meshes/") + p.name,
                                 "PoolCues/Materials/" + d.name + "_" + p.name, kCueOrder,
                                 Transform({0, 0, -p.from}, {0, 180, 0})));
    }
    json model = {{"name", "Model"}, {"transform", Transform({0, 0, 0}, {0, 0, 0})}, {"children", parts}};
    // The shadow lies on the cloth under the cue, a little towards the lamp's far side.
    json shadow = MeshNode("Shadow", "PoolCues/Meshes/Shadow", "PoolCues/Materials/Shadow", kShadowOrder,
                           Transform({0.012f, -kHeight + 0.004f, 0}, {0, 180, 0}));
    json glow = MeshNode("ExtendLineEff", "PoolCues/Meshes/Glow", "PoolCues/Materials/Glow", kGlowOrder,
                         Transform({0, 0, 0}, {0, 180, 0}));
    // Starts hidden. The PoolCue component's extendLineEff refers to this node by name, so the two
    // must be renamed together.
    glow["active"] = false;
    return {{"name", d.name},
            {"layer", "PoolCue"},
            {"active", true},
            {"transform", Transform({0, kHeight, 0}, {0, 0, 0})},
            {"components",
             {{{"type", "PoolCue"},
               {"fields",
                {{"pullBackDistance", 1.0f},
                 {"stayOutBallDistance", 0.2f},
                 {"height", kHeight},
                 {"extendLineEff", {{"ref", "ExtendLineEff"}}}}}}}},
            {"children", {model, shadow, glow}}};
}

// A flat strip along +z on the cloth, u along it and v across.
std::shared_ptr<Mesh> FlatStrip(const std::string& name, float length, float width) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    const float h = width / 2;
    mesh->vertices = {{-h, 0, 0}, {-h, 0, length}, {h, 0, length}, {h, 0, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->normals = {Vector3::up, Vector3::up, Vector3::up, Vector3::up};
    // In this order the cross product of a triangle's edges points up, in agreement with the
    // normals.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

json FlatMaterial(const std::string& texture) {
    return {{"shader", "Unlit/Transparent"},
            {"colors", {{"_Color", "#FFFFFFFF"}}},
            {"floats", {{"_Alpha", 1.0f}}},
            {"textures", {{"_MainTex", {{"sprite", "PoolCues/Textures/" + texture}}}}}};
}

}  // namespace

bool WriteAssets(const std::string& folder) {
    bool ok = true;
    for (const Part& p : Parts()) {
        auto mesh = MeshPrimitives::TaperedCylinder(p.r0, p.r1, p.length, 24);
        mesh->name = p.name;
        // The write stands to the left of `&& ok`, so one failed file does not stop the rest but
        // still makes the result false.
        ok = toolfiles::WriteJson(folder + "/Meshes/" + p.name + ".json", mesh->ToJson(), false) && ok;
    }
    ok = toolfiles::WriteJson(folder + "/Meshes/Shadow.json", FlatStrip("Shadow", kLength, 0.048f)->ToJson(), false) && ok;
    // 0.74 reaches just past the shaft's end at 0.038 + 0.700 = 0.738.
    ok = toolfiles::WriteJson(folder + "/Meshes/Glow.json", FlatStrip("Glow", 0.74f, 0.05f)->ToJson(), false) && ok;
    ok = toolfiles::WriteJson(folder + "/Materials/Shadow.mat.json", FlatMaterial("Shadow")) && ok;
    ok = toolfiles::WriteJson(folder + "/Materials/Glow.mat.json", FlatMaterial("Glow")) && ok;
    for (const CueDesign& d : Designs()) {
        ok = toolfiles::WriteJson(folder + "/" + d.name + ".prefab.json", Prefab(d)) && ok;
        for (const Part& p : Parts()) ok = toolfiles::WriteJson(folder + "/Materials/" + d.name + "_" + p.name + ".mat.json", Material(d, p)) && ok;
    }
    return ok;
}

}  // namespace cuetool
