#include "tools/balltool/BallAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/ui/text/FontCache.h"
#include "setups/DemoTextures.h"

namespace balltool {

namespace {

using nlohmann::json;

constexpr float kRadius = 0.043f;  // the tuning asset's r_ball; the ball takes it again at start
constexpr float kShadowSize = 0.126f;
// Above every table part, the shadow just under its ball.
constexpr int kShadowOrder = 9, kBallOrder = 10;

// Prefabs and materials indented like the table assets; meshes on one line.
bool Write(const std::string& file, const json& j, bool indent = true) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::ofstream out(file);
    out << (indent ? j.dump(1) : j.dump()) << "\n";
    if (!out) {
        Debug::LogError("Cannot write " + file);
        return false;
    }
    return true;
}

json Transform(json position, json euler, json scale = {1, 1, 1}) {
    return {{"localPosition", std::move(position)}, {"localEulerAngles", std::move(euler)},
            {"localScale", std::move(scale)}};
}

json MeshComponents(const std::string& mesh, const std::string& material, int order) {
    return json::array({{{"type", "MeshFilter"}, {"fields", {{"mesh", mesh}}}},
                        {{"type", "MeshRenderer"}, {"fields", {{"material", material}, {"sortingOrder", order}}}}});
}

json BallPrefab(int number) {
    const bool cue = number == 0;
    json ball = {{"number", number},
                 {"type", cue ? "White" : "Normal"},
                 {"blockType", "None"},
                 {"cleanPriority", 3},
                 {"radius", kRadius},
                 {"ballModel", {{"ref", "Model"}}},
                 {"ballShadow", {{"ref", "Shadow"}}}};
    // The number discs lie on the sphere's +Z and -Z; turned -90 about X, one faces the table
    // camera when the model is not turned.
    json sphere = {{"name", "Sphere"},
                   {"transform", Transform({0, 0, 0}, {-90, 0, 0})},
                   {"components", MeshComponents("Balls/Sphere", "Balls/Materials/Ball" + std::to_string(number),
                                                 kBallOrder)}};
    json model = {{"name", "Model"}, {"transform", Transform({0, kRadius, 0}, {0, 0, 0})}, {"children", {sphere}}};
    json shadow = {{"name", "Shadow"},
                   {"transform", Transform({0, 0.001f, 0}, {90, 0, 0}, {kShadowSize, kShadowSize, kShadowSize})},
                   {"components", MeshComponents("Balls/Shadow", "Balls/Materials/Shadow", kShadowOrder)}};
    return {{"tag", "Ball"},
            {"layer", "Ball"},
            {"active", true},
            {"transform", Transform({0, 0, 0}, {0, 0, 0})},
            {"components",
             {{{"type", cue ? "WhiteBall" : "Ball"}, {"fields", ball}},
              {{"type", "SphereCollider"}, {"fields", {{"radius", kRadius}, {"center", {0, kRadius, 0}}}}}}},
            {"children", {model, shadow}}};
}

json BallMaterial(int number) {
    return {{"shader", "Standard"},
            {"colors", {{"_Color", "#FFFFFF"}, {"_SpecColor", "#BFBFB8"}}},
            {"floats", {{"_Shininess", 70}}},
            {"textures", {{"_MainTex", {{"sprite", "Balls/Textures/Ball" + std::to_string(number)}}}}}};
}

bool SavePng(const std::shared_ptr<Sprite>& sprite, const std::string& file) {
    if (!sprite || !sprite->surface()) {
        Debug::LogError("Cannot paint " + file);
        return false;
    }
    if (IMG_SavePNG(sprite->surface(), file.c_str()) != 0) {
        Debug::LogError("Cannot write " + file + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace

bool WriteAssets(const std::string& folder) {
    bool ok = true;
    for (int n = 0; n < kBallCount; ++n) {
        const std::string name = "Ball" + std::to_string(n);
        ok = Write(folder + "/" + name + ".prefab.json", BallPrefab(n)) && ok;
        ok = Write(folder + "/Materials/" + name + ".mat.json", BallMaterial(n)) && ok;
    }
    ok = Write(folder + "/Materials/Shadow.mat.json",
               {{"shader", "Unlit/Transparent"},
                {"colors", {{"_Color", "#FFFFFF99"}}},
                {"textures", {{"_MainTex", {{"sprite", "Balls/Textures/Shadow"}}}}}}) &&
         ok;
    auto sphere = MeshPrimitives::Sphere(kRadius, 24, 12);
    sphere->name = "Sphere";
    ok = Write(folder + "/Sphere.json", sphere->ToJson(), false) && ok;
    auto quad = MeshPrimitives::Quad(1, 1);
    quad->name = "Shadow";
    ok = Write(folder + "/Shadow.json", quad->ToJson(), false) && ok;
    return ok;
}

bool WriteTextures(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    TTF_Font* font = FontCache::Get(FontFallbacks::Latin(true), 48);
    if (!font) Debug::LogWarning("No font for the ball numbers: the discs stay blank");
    bool ok = true;
    for (int n = 0; n < kBallCount; ++n)
        ok = SavePng(DemoTextures::Ball(n, font), folder + "/Ball" + std::to_string(n) + ".png") && ok;
    ok = SavePng(DemoTextures::SoftDisc(60, Color(0, 0, 0), 0.35f), folder + "/Shadow.png") && ok;
    FontCache::Clear();
    return ok;
}

}  // namespace balltool
