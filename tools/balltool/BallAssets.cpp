/*
 * Builds each ball prefab, material and mesh as a JSON value and writes it, and paints the ball
 * textures to PNG files. Both prefab builders fill a BallSpec and hand it to BallObject, which
 * adds the model, shadow and collider that all balls share. The pieces are tied together by path
 * strings alone: a prefab names its material and the material its texture, so the names made in
 * WriteAssets and WriteTextures must agree with those in the builders. Neither of these two calls
 * the other, and both carry on past a failed file and return false at the end.
 */
#include "tools/balltool/BallAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "tools/common/JsonFile.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/ui/text/FontCache.h"
#include "setups/DemoTextures.h"
#include "tools/balltool/BlockBallTextures.h"

namespace balltool {

namespace {

using nlohmann::json;

constexpr float kRadius = 0.043f;  // the tuning asset's r_ball; the ball takes it again at start
// The side of the shadow, as it scales a 1 by 1 quad: 0.126 against a ball diameter of 0.086, so
// it reaches 0.02 past the ball on each side.
constexpr float kShadowSize = 0.126f;
// Above every table part, the shadow just under its ball.
constexpr int kShadowOrder = 9, kBallOrder = 10;

json Transform(json position, json euler, json scale = {1, 1, 1}) {
    return {{"localPosition", std::move(position)}, {"localEulerAngles", std::move(euler)},
            {"localScale", std::move(scale)}};
}

json MeshComponents(const std::string& mesh, const std::string& material, int order) {
    return json::array({{{"type", "MeshFilter"}, {"fields", {{"mesh", mesh}}}},
                        {{"type", "MeshRenderer"}, {"fields", {{"material", material}, {"sortingOrder", order}}}}});
}

// A sprite lying on the table, its top towards +Z.
json SpriteChild(const std::string& name, const std::string& sprite, json position, json scale, int order,
                 const std::string& color = "#FFFFFF", bool flipX = false) {
    return {{"name", name},
            {"transform", Transform(std::move(position), {90, 0, 0}, std::move(scale))},
            {"components",
             {{{"type", "SpriteRenderer"},
               {"fields", {{"sprite", sprite}, {"color", color}, {"sortingOrder", order}, {"flipX", flipX}}}}}}};
}

// A parent without components of its own: it gives several sprites one name that a ref can point
// at, as "Feet" does below.
json Group(const std::string& name, json children, json position = {0, 0, 0}) {
    return {{"name", name}, {"transform", Transform(std::move(position), {0, 0, 0})}, {"children", std::move(children)}};
}

// What a ball prefab is made of beyond the shared model and shadow.
struct BallSpec {
    std::string component;  // the Ball class
    json fields;            // its fields besides the model and shadow refs
    std::string texture;    // material and texture name
    json children = json::array();
    json components = json::array();
};

// Fields set here overwrite entries of the same name in the spec. The refs hold the names "Model"
// and "Shadow" given to the child objects below, so a renamed child needs its ref changed too.
json BallObject(const BallSpec& spec) {
    json fields = spec.fields;
    fields["radius"] = kRadius;
    fields["ballModel"] = {{"ref", "Model"}};
    fields["ballShadow"] = {{"ref", "Shadow"}};
    // The number discs lie on the sphere's +Z and -Z; turned -90 about X, one faces the table
    // camera when the model is not turned.
    json sphere = {{"name", "Sphere"},
                   {"transform", Transform({0, 0, 0}, {-90, 0, 0})},
                   {"components", MeshComponents("Balls/Sphere", "Balls/Materials/" + spec.texture, kBallOrder)}};
    // The prefab's origin is the point where the ball touches the table, so the centres of the
    // model and the collider both sit one radius up. A ball placed at y = 0 then rests on the
    // table, and turning the model spins it about its own centre.
    json model = {{"name", "Model"}, {"transform", Transform({0, kRadius, 0}, {0, 0, 0})}, {"children", {sphere}}};
    // A sibling of the model, not its child, so the shadow stays flat when the model turns.
    json shadow = {{"name", "Shadow"},
                   {"transform", Transform({0, 0.001f, 0}, {90, 0, 0}, {kShadowSize, kShadowSize, kShadowSize})},
                   {"components", MeshComponents("Balls/Shadow", "Balls/Materials/Shadow", kShadowOrder)}};
    json children = json::array({model, shadow});
    for (const json& child : spec.children) children.push_back(child);
    json components = json::array({{{"type", spec.component}, {"fields", fields}},
                                   {{"type", "SphereCollider"}, {"fields", {{"radius", kRadius}, {"center", {0, kRadius, 0}}}}}});
    for (const json& component : spec.components) components.push_back(component);
    return {{"tag", "Ball"},
            {"layer", "Ball"},
            {"active", true},
            {"transform", Transform({0, 0, 0}, {0, 0, 0})},
            {"components", components},
            {"children", children}};
}

// Number 0 differs in both component class and type; 1 to 15 differ from each other only in number
// and texture.
json BallPrefab(int number) {
    const bool cue = number == 0;
    return BallObject({cue ? "WhiteBall" : "Ball",
                       {{"number", number}, {"type", cue ? "White" : "Normal"}, {"blockType", "None"}, {"cleanPriority", 3}},
                       "Ball" + std::to_string(number)});
}

json AnimatorOn(const std::string& controller) {
    return {{"type", "Animator"}, {"fields", {{"runtimeAnimatorController", "Balls/Animations/" + controller}}}};
}

// Two wings beside the ball, above the table and outside the spinning model, so they stay level.
json Wings(const std::string& tint) {
    // One sprite serves both sides, mirrored by flipX on the left. The wings' centres stand 0.068
    // out, 0.025 beyond the ball's radius.
    return Group("Wings", {SpriteChild("Left", "Balls/Sprites/Wing", {-0.068f, 0.06f, 0.004f}, {0.07f, 0.07f, 0.07f}, 9, tint, true),
                           SpriteChild("Right", "Balls/Sprites/Wing", {0.068f, 0.06f, 0.004f}, {0.07f, 0.07f, 0.07f}, 9, tint)});
}

json BlockBallPrefab(int kind) {
    // Indexed by kind, so the order matters, and a new kind needs an entry here: a list shorter
    // than kBlockBallKinds would end in null pointers. Kind 3, for example, gets
    // "BlockBall3_SPLICE" and the number 20 + 3 = 23.
    static const char* kTypes[kBlockBallKinds] = {"None",
                                                  "BlockBall1_CFQ1",
                                                  "BlockBall2_CFQ2",
                                                  "BlockBall3_SPLICE",
                                                  "BlockBall4_BLACKHOLE",
                                                  "BlockBall5_WALKMAN",
                                                  "BlockBall6_GLODFLY",
                                                  "BlockBall7_SLIVERFLY",
                                                  "BlockBall8_SOIL"};
    const bool flyer = kind == 6 || kind == 7;
    // The removal pickup takes the balls in the way first, the flyers next, target balls last.
    BallSpec spec{"BlockBall" + std::to_string(kind),
                  {{"number", kBlockBallNumberBase + kind},
                   {"type", "Block"},
                   {"blockType", kTypes[kind]},
                   {"cleanPriority", flyer ? 2 : 1}},
                  "BlockBall" + std::to_string(kind)};
    // A reference into the spec, so that what the cases add reaches BallObject. Kinds 0 to 2 have
    // no case and keep just the common fields.
    json& f = spec.fields;
    switch (kind) {
        case 3:
            f["spliceSound"] = "ball_split";
            break;
        case 4:
            f["lifeStep"] = 3;
            // A "prefab" value names another asset by its path, whereas a "ref" value, as in
            // moveEffect and tail, names a child of this same prefab.
            f["blackHoleTemplate"] = {{"prefab", "Particles/BlackHole"}};
            f["explorSound"] = "black_hole_burst";
            break;
        case 5:
            // A brisk walk across a good part of the table, not the break shot's speed.
            f["minSpeed"] = 1.1f;
            f["maxSpeed"] = 1.6f;
            f["findBallProp"] = 0.6f;
            f["starSound"] = "walker_ready";
            f["moveSound"] = "walker_move";
            f["moveEffect"] = {{"ref", "Feet"}};
            // The group's name must match the moveEffect ref. It sits beside the model, so the
            // feet stay flat when the model turns, and at 0.0015 they lie just above the shadow's
            // 0.001.
            spec.children.push_back(Group("Feet",
                {SpriteChild("Left", "Balls/Sprites/Foot", {-0.024f, 0.0015f, 0.03f}, {0.042f, 0.042f, 0.042f}, 9),
                 SpriteChild("Right", "Balls/Sprites/Foot", {0.024f, 0.0015f, 0.03f}, {0.042f, 0.042f, 0.042f}, 9, "#FFFFFF", true)}));
            spec.components.push_back(AnimatorOn("Walker"));
            break;
        case 6:
            f["moveSpeed"] = 0.6f;
            f["lifeRound"] = 2;
            f["starSound"] = "flyer_ready";
            f["moveSound"] = "flyer_move";
            f["tail"] = {{"ref", "Tail"}};
            spec.children.push_back(Wings("#FFF0C2"));
            // Order 8 and height 0.0005 are both below the shadow's 9 and 0.001, so the glow lies
            // under the shadow as well as the ball.
            spec.children.push_back(SpriteChild("Tail", "Balls/Sprites/Glow", {0, 0.0005f, 0}, {0.16f, 0.16f, 0.16f}, 8, "#FFD34D"));
            spec.components.push_back(AnimatorOn("Flyer"));
            break;
        // The same wing shape, speed and animator as kind 6, but lifeRound, the sounds and the
        // tail are left out of the prefab altogether.
        case 7:
            f["moveSpeed"] = 0.6f;
            spec.children.push_back(Wings("#FFFFFF"));
            spec.components.push_back(AnimatorOn("Flyer"));
            break;
        case 8:
            f["blockEff"] = {{"prefab", "Particles/SoilCover"}};
            f["startSound"] = "pocket_seal";
            break;
        default:
            break;
    }
    return BallObject(spec);
}

// The texture name is the link to WriteTextures: "Ball7" becomes the sprite "Balls/Textures/Ball7"
// here and the picture Ball7.png there.
json BallMaterial(const std::string& texture) {
    return {{"shader", "Standard"},
            {"colors", {{"_Color", "#FFFFFF"}, {"_SpecColor", "#BFBFB8"}}},
            {"floats", {{"_Shininess", 70}}},
            {"textures", {{"_MainTex", {{"sprite", "Balls/Textures/" + texture}}}}}};
}

bool SavePng(const std::shared_ptr<Sprite>& sprite, const std::string& file) {
    // BlockBallTexture returns a null sprite when it gets no surface; that ends here as a logged
    // false.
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
        // The write stands to the left of `&& ok` so that it runs even after an earlier failure;
        // the other way round, one failed file would skip all the later ones.
        ok = toolfiles::WriteJson(folder + "/" + name + ".prefab.json", BallPrefab(n)) && ok;
        ok = toolfiles::WriteJson(folder + "/Materials/" + name + ".mat.json", BallMaterial(name)) && ok;
    }
    for (int kind = 0; kind < kBlockBallKinds; ++kind) {
        const std::string name = "BlockBall" + std::to_string(kind);
        ok = toolfiles::WriteJson(folder + "/" + name + ".prefab.json", BlockBallPrefab(kind)) && ok;
        ok = toolfiles::WriteJson(folder + "/Materials/" + name + ".mat.json", BallMaterial(name)) && ok;
    }
    // One shadow material serves every ball, since BallObject puts the same path in each prefab.
    ok = toolfiles::WriteJson(folder + "/Materials/Shadow.mat.json",
               {{"shader", "Unlit/Transparent"},
                {"colors", {{"_Color", "#FFFFFF99"}}},
                {"textures", {{"_MainTex", {{"sprite", "Balls/Textures/Shadow"}}}}}}) &&
         ok;
    // The sphere is built at its final size because nothing in the prefab scales it, while the
    // shadow quad is 1 by 1 and sized by its transform. After a change of kRadius the mesh and the
    // prefabs must be written again together.
    auto sphere = MeshPrimitives::Sphere(kRadius, 24, 12);
    sphere->name = "Sphere";
    ok = toolfiles::WriteJson(folder + "/Sphere.json", sphere->ToJson(), false) && ok;
    auto quad = MeshPrimitives::Quad(1, 1);
    quad->name = "Shadow";
    ok = toolfiles::WriteJson(folder + "/Shadow.json", quad->ToJson(), false) && ok;
    return ok;
}

bool WriteTextures(const std::string& folder) {
    std::error_code ec;
    // This overload reports through the error code and does not throw on a file system error;
    // without the folder, the saves below fail and log it.
    std::filesystem::create_directories(folder, ec);
    TTF_Font* font = FontCache::Get(FontFallbacks::Latin(true), 48);
    // A missing font does not make the result false. The block balls are painted without one.
    if (!font) Debug::LogWarning("No font for the ball numbers: the discs stay blank");
    bool ok = true;
    for (int n = 0; n < kBallCount; ++n)
        ok = SavePng(DemoTextures::Ball(n, font), folder + "/Ball" + std::to_string(n) + ".png") && ok;
    for (int kind = 0; kind < kBlockBallKinds; ++kind)
        ok = SavePng(BlockBallTexture(kind), folder + "/BlockBall" + std::to_string(kind) + ".png") && ok;
    ok = SavePng(DemoTextures::SoftDisc(60, Color(0, 0, 0), 0.35f), folder + "/Shadow.png") && ok;
    // This has to follow the numbered balls' loop, since `font` comes from this cache.
    FontCache::Clear();
    return ok;
}

}  // namespace balltool
