/*
 * Builds a pool table scene entirely in code, as either a full rack or a game in progress. Build
 * sets up the camera and light, lays the table, then places balls, cue and aiming lines with the
 * helpers above it. The table is centred on the origin with its length along X, its width along Z
 * and the cloth at y = 0. Flat pieces are stacked by small differences in height, so a changed y
 * can hide one piece behind another.
 */
#include "setups/DemoScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/text/FontCache.h"
#include "physics/table/TableStage.h"
#include "setups/DemoTextures.h"

namespace DemoScene {

namespace {

constexpr float kBallRadius = 0.043f;
// Half sizes, measured from the table's centre. Adding cushion and rail gives an outer edge at
// 1.265 in X and 0.715 in Z.
constexpr float kHalfLength = 1.1f, kHalfWidth = 0.55f;  // the cloth inside the cushions
constexpr float kCushion = 0.035f, kRail = 0.13f;
using TableStage::kLightDirection;

std::shared_ptr<Material> MakeMaterial(const char* shader, Color color, std::shared_ptr<Sprite> texture = nullptr) {
    auto m = std::make_shared<Material>();
    m->shader = shader;
    m->SetColor(color);
    // Without a texture the slot is left unset and the colour alone is given.
    if (texture) m->SetTexture("_MainTex", std::move(texture));
    return m;
}

GameObject* MeshObject(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// Lays a sprite flat on the table, `worldSize` units wide. The scale divides that by the sprite's
// natural width: 72 pixels at 100 per unit are 0.72 units, so a size of 0.15 needs a scale of
// about 0.21. Height takes the same factor, which keeps the proportions. The sprite must not be
// null.
GameObject* FlatSprite(const char* name, std::shared_ptr<Sprite> sprite, Vector3 position, float worldSize,
                       Color color) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    const float scale = worldSize / (sprite->width() / sprite->pixelsPerUnit());
    go->transform()->SetLocalScale(Vector3(scale, scale, 1));
    auto* r = go->AddComponent<SpriteRenderer>();
    // Moved only now, because the scale above still reads the sprite.
    r->sprite = std::move(sprite);
    r->color = color;
    return go;
}

// Heights from the bottom up: cloth 0, cushion shadows 0.001, cushion tops 0.04, rail tops 0.06,
// sights 0.065, pockets 0.07. Each pocket and sight is appended to `sprites`.
void BuildTable(std::vector<GameObject*>& sprites) {
    // The cloth reaches under the cushions to the rails: 2.27 by 1.17 units. At 1090 by 562 pixels
    // that is about 480 pixels per unit, the density the rail textures below use too, so a change
    // of table size calls for new texture sizes.
    auto cloth = MeshObject("Cloth", MeshPrimitives::Quad(2 * kHalfLength + 2 * kCushion, 2 * kHalfWidth + 2 * kCushion),
                            MakeMaterial("Unlit", Color::white, DemoTextures::Cloth(1090, 562)));
    cloth->transform()->SetRotation(Quaternion::Euler(90, 0, 0));

    // Cushions: green rubber strips just inside the rails, lit so their top edge catches the lamp.
    auto cushionMat = MakeMaterial("Standard", Color(0.07f, 0.36f, 0.21f));
    // Black specular keeps highlights off the rubber.
    cushionMat->SetColor("_SpecColor", Color(0, 0, 0));
    // Textures painted at the size they show at, so drawing them is a plain copy.
    const Color woodLight(0.50f, 0.28f, 0.13f), woodDark(0.32f, 0.16f, 0.07f);
    auto longWood = MakeMaterial("Standard", Color::white, DemoTextures::Wood(1214, 62, woodLight, woodDark));
    auto shortWood = MakeMaterial("Standard", Color::white, DemoTextures::Wood(62, 562, woodLight, woodDark, true));
    for (auto& m : {longWood, shortWood}) m->SetColor("_SpecColor", Color(0, 0, 0));
    const float outerX = kHalfLength + kCushion + kRail, outerZ = kHalfWidth + kCushion + kRail;
    struct Side {
        Vector3 centre, size;
    };
    // The long rails run the full 2.53 units and take the corners; the short ones fit between
    // them, 1.43 - 0.26 = 1.17 long. Each centre lies at half the height, so the boxes stand on y
    // = 0.
    const Side rails[4] = {{{0, 0.03f, outerZ - kRail / 2}, {2 * outerX, 0.06f, kRail}},
                           {{0, 0.03f, -(outerZ - kRail / 2)}, {2 * outerX, 0.06f, kRail}},
                           {{outerX - kRail / 2, 0.03f, 0}, {kRail, 0.06f, 2 * outerZ - 2 * kRail}},
                           {{-(outerX - kRail / 2), 0.03f, 0}, {kRail, 0.06f, 2 * outerZ - 2 * kRail}}};
    // Relies on the order of the array: the first two entries are the long rails, the last two the
    // short ones.
    for (int i = 0; i < 4; ++i) {
        GameObject* rail = MeshObject("Rail", MeshPrimitives::Box(rails[i].size), i < 2 ? longWood : shortWood);
        rail->transform()->SetPosition(rails[i].centre);
    }
    // These stop at the edge of the playing area, leaving a 0.035 square open at each corner,
    // where the corner pockets are drawn.
    const Side cushions[4] = {{{0, 0.02f, kHalfWidth + kCushion / 2}, {2 * kHalfLength, 0.04f, kCushion}},
                              {{0, 0.02f, -(kHalfWidth + kCushion / 2)}, {2 * kHalfLength, 0.04f, kCushion}},
                              {{kHalfLength + kCushion / 2, 0.02f, 0}, {kCushion, 0.04f, 2 * kHalfWidth}},
                              {{-(kHalfLength + kCushion / 2), 0.02f, 0}, {kCushion, 0.04f, 2 * kHalfWidth}}};
    for (const Side& s : cushions) {
        GameObject* c = MeshObject("Cushion", MeshPrimitives::Box(s.size), cushionMat);
        c->transform()->SetPosition(s.centre);
    }

    // The cushions' soft shadow along the cloth's edge.
    auto shade = MakeMaterial("Unlit", Color(0, 0, 0, 0.22f));
    // Here size.x and size.y are the quad's sides and z is unused. A strip 0.025 wide centred
    // 0.012 inside the edge covers 0.5255 to 0.5505 in Z, so it just reaches under the cushion and
    // leaves no bright gap.
    const Side shadows[4] = {{{0, 0.001f, kHalfWidth - 0.012f}, {2 * kHalfLength, 0.025f, 0}},
                             {{0, 0.001f, -(kHalfWidth - 0.012f)}, {2 * kHalfLength, 0.025f, 0}},
                             {{kHalfLength - 0.012f, 0.001f, 0}, {0.025f, 2 * kHalfWidth, 0}},
                             {{-(kHalfLength - 0.012f), 0.001f, 0}, {0.025f, 2 * kHalfWidth, 0}}};
    for (const Side& s : shadows) {
        GameObject* strip = MeshObject("CushionShadow", MeshPrimitives::Quad(s.size.x, s.size.y), shade);
        strip->transform()->SetPosition(s.centre);
        strip->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    }

    // Pockets over the cushion corners, drawn above the rails and cushions.
    auto hole = DemoTextures::SoftDisc(72, Color(0.02f, 0.02f, 0.02f), 0.8f);
    // The two middle pockets sit 0.02 further out than the corner ones.
    const Vector3 pockets[6] = {{-kHalfLength, 0.07f, kHalfWidth}, {0, 0.07f, kHalfWidth + 0.02f},
                                {kHalfLength, 0.07f, kHalfWidth}, {-kHalfLength, 0.07f, -kHalfWidth},
                                {0, 0.07f, -kHalfWidth - 0.02f}, {kHalfLength, 0.07f, -kHalfWidth}};
    for (Vector3 p : pockets) sprites.push_back(FlatSprite("Pocket", hole, p, 0.15f, Color::white));

    // Rail sights: small pearl diamonds between the pockets.
    auto pearl = DemoTextures::SoftDisc(14, Color(0.95f, 0.92f, 0.82f), 0.6f);
    const float sightZ = kHalfWidth + kCushion + kRail * 0.5f;
    for (int i = 0; i < 4; ++i) {
        const float x = -kHalfLength + kHalfLength * (i < 2 ? 0.5f * (i + 1) : 0.5f * (i + 2));
        sprites.push_back(FlatSprite("Sight", pearl, Vector3(x, 0.065f, sightZ), 0.03f, Color::white));
        sprites.push_back(FlatSprite("Sight", pearl, Vector3(x, 0.065f, -sightZ), 0.03f, Color::white));
    }
}

// A ball stands on the table at `position`; its model child holds the sphere, turned by `spin`.
GameObject* BuildBall(int number, Vector3 position, Vector3 spin, std::vector<GameObject*>& sprites) {
    // Shared by every ball; the objects keep them alive.
    static std::weak_ptr<Mesh> sharedSphere;
    static std::weak_ptr<Sprite> sharedShadow;
    auto sphere = sharedSphere.lock();
    // The local shared pointer is assigned first and the weak one from it, so the mesh has an
    // owner throughout. Once the last ball using it is gone the weak pointer expires, and the next
    // call builds a new sphere.
    if (!sphere) sharedSphere = sphere = MeshPrimitives::Sphere(kBallRadius, 16, 8);
    auto shadow = sharedShadow.lock();
    if (!shadow) sharedShadow = shadow = DemoTextures::SoftDisc(60, Color(0, 0, 0), 0.35f);
    TTF_Font* font = FontCache::Get(FontFallbacks::Latin(true), 48);

    GameObject* ball = GameObject::Create("Ball" + std::to_string(number));
    ball->transform()->SetPosition(position);
    // Each ball needs a material of its own, since the number is painted into its texture.
    auto material = MakeMaterial("Standard", Color::white, DemoTextures::Ball(number, font));
    material->SetColor("_SpecColor", Color(0.75f, 0.75f, 0.72f));
    material->SetFloat("_Shininess", 70);
    GameObject* model = MeshObject("Model", sphere, material, ball->transform());
    // Raised by one radius, so that the ball's own position is the point where it touches the
    // cloth.
    model->transform()->SetLocalPosition(Vector3(0, kBallRadius, 0));
    // The number discs sit on the model's +Z and -Z; -90 about X shows the +Z one to the camera.
    model->transform()->SetLocalRotation(Quaternion::Euler(spin) * Quaternion::Euler(-90, 0, 0));

    // The fake shadow: a soft blot pushed away from the light.
    const Vector3 offset = Vector3(kLightDirection.x, 0, kLightDirection.z) * (kBallRadius * 0.55f);
    // The blot is 0.125 wide against the ball's 0.086, so a soft edge shows around it. It is a
    // separate object, not a child of the ball: moving the ball later leaves it behind.
    sprites.push_back(FlatSprite("Shadow", shadow, position + offset + Vector3(0, 0.001f, 0), kBallRadius * 2.9f,
                                 Color(1, 1, 1, 0.6f)));
    return ball;
}

// Only the horizontal part of `aim` counts, and it must not be zero, since the direction is
// normalized.
void BuildCue(Vector3 cueBall, Vector3 aim) {
    GameObject* cue = GameObject::Create("PoolCue");
    const Vector3 dir = Vector3(aim.x, 0, aim.z).normalized();
    // The tip stops 0.09 behind the ball's centre, about 0.047 short of its surface. At y = 1 the
    // cue lies above everything else built here.
    cue->transform()->SetPosition(Vector3(cueBall.x, 1, cueBall.z) - dir * 0.09f);
    cue->transform()->SetRotation(Quaternion::LookRotation(dir));
    // The parts run backwards from the tip along the cue's -Z.
    struct Part {
        const char* name;
        float from, length, r0, r1;
        Color color;
        std::shared_ptr<Sprite> texture;
    };
    auto maple = DemoTextures::Wood(128, 64, Color(0.93f, 0.80f, 0.58f), Color(0.80f, 0.64f, 0.42f));
    auto ebony = DemoTextures::Wood(128, 64, Color(0.25f, 0.12f, 0.07f), Color(0.12f, 0.05f, 0.03f));
    // Each `from` is the sum of the lengths before it: the shaft starts at 0.014 + 0.03 = 0.044
    // and ends at 0.944, where the joint begins. The total is 1.53, the length given to the shadow
    // below. Changing one length means shifting every later part and the shadow with it. Radii
    // grow from the tip to the butt, nearly matching where parts meet.
    const Part parts[] = {{"Tip", 0, 0.014f, 0.0092f, 0.0095f, Color(0.20f, 0.45f, 0.85f), nullptr},
                          {"Ferrule", 0.014f, 0.03f, 0.0095f, 0.0098f, Color(0.97f, 0.96f, 0.92f), nullptr},
                          {"Shaft", 0.044f, 0.9f, 0.0098f, 0.0150f, Color::white, maple},
                          {"Joint", 0.944f, 0.022f, 0.0152f, 0.0155f, Color(0.85f, 0.75f, 0.35f), nullptr},
                          {"Butt", 0.966f, 0.55f, 0.0155f, 0.0215f, Color::white, ebony},
                          {"Bumper", 1.516f, 0.014f, 0.0215f, 0.0205f, Color(0.08f, 0.08f, 0.08f), nullptr}};
    // Its shadow: the same outline squashed onto the cloth, pushed away from the lamp.
    auto shadowMat = MakeMaterial("Unlit", Color(0, 0, 0, 0.28f));
    GameObject* shadow = GameObject::Create("PoolCueShadow");
    // Shares the cue's direction and its 0.09 setback; the y of 0.003 keeps it just above the
    // cushion shadows and aiming lines.
    shadow->transform()->SetPosition(Vector3(cueBall.x, 0.003f, cueBall.z) - dir * 0.09f +
                                     Vector3(kLightDirection.x, 0, kLightDirection.z) * 0.035f);
    shadow->transform()->SetRotation(Quaternion::LookRotation(dir));
    // Flattens the height to a twentieth and widens the shape by 1.3, while the length along Z
    // stays true. The scale sits on the parent, so the child's half turn does not disturb the
    // axes.
    shadow->transform()->SetLocalScale(Vector3(1.3f, 0.05f, 1));
    GameObject* shadowShape = MeshObject("Shape", MeshPrimitives::TaperedCylinder(0.0095f, 0.0215f, 1.53f, 12),
                                         shadowMat, shadow->transform());
    shadowShape->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    for (const Part& p : parts) {
        auto material = MakeMaterial("Standard", p.color, p.texture);
        material->SetColor("_SpecColor", Color(0.6f, 0.6f, 0.55f));
        material->SetFloat("_Shininess", 50);
        GameObject* part = MeshObject(p.name, MeshPrimitives::TaperedCylinder(p.r0, p.r1, p.length, 20), material,
                                      cue->transform());
        part->transform()->SetLocalPosition(Vector3(0, 0, -p.from));
        // The half turn makes the cylinder run backwards from its start, matching the negative
        // offset above.
        part->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    }
}

// A ribbon along a quadratic curve from `from` to `to` bending towards `bend`, its dash texture
// repeated every 0.05 units and scrolled by `scroll`: the curved aiming line.
void BuildRibbon(Vector3 from, Vector3 bend, Vector3 to, float scroll, Color color) {
    static std::weak_ptr<Sprite> sharedDash;
    auto dash = sharedDash.lock();
    // Same sharing as for the balls: the material of a living line keeps the texture, and a later
    // line picks it up.
    if (!dash) sharedDash = dash = DemoTextures::Dash(64, 16, Color::white);
    auto mesh = std::make_shared<Mesh>();
    const float width = 0.022f;
    std::vector<Vector3> samples;
    // 41 samples give 40 segments. At t = 0.5 the weights are 0.25, 0.5 and 0.25, so the curve is
    // drawn towards `bend` without passing through it, unless the three points lie in line.
    for (int i = 0; i <= 40; ++i) {
        const float t = i / 40.0f;
        samples.push_back(from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t));
    }
    float along = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Direction from the previous sample to the next, which smooths the joints. At both ends
        // the index is clamped, so the first and last samples use their single neighbour.
        // Neighbouring samples must differ, or there is no direction to build the side from.
        const Vector3 ahead = samples[std::min(i + 1, samples.size() - 1)] - samples[i == 0 ? 0 : i - 1];
        const Vector3 side = Vector3::Cross(Vector3::up, ahead).normalized() * (width * 0.5f);
        // Measured along the curve rather than by t, so the dashes stay equally long where samples
        // lie closer together. A point 0.125 along gets u = 2.5, halfway through the third dash.
        if (i > 0) along += (samples[i] - samples[i - 1]).magnitude();
        mesh->vertices.push_back(samples[i] - side);
        mesh->vertices.push_back(samples[i] + side);
        mesh->uv.emplace_back(along / 0.05f, 0);
        mesh->uv.emplace_back(along / 0.05f, 1);
        // The first sample has no pair behind it to join. From then on the previous pair is k and
        // k + 1, the new one k + 2 and k + 3: for i = 1 the triangles are 0, 3, 1 and 0, 2, 3.
        // Both wind the same way, so they face the same side.
        if (i > 0) {
            const int k = (int)(2 * i - 2);
            mesh->triangles.insert(mesh->triangles.end(), {k, k + 3, k + 1, k, k + 2, k + 3});
        }
    }
    auto material = MakeMaterial("Unlit", color, dash);
    material->SetMainTextureOffset(Vector2(scroll, 0));
    GameObject* line = MeshObject("cLine", mesh, material);
    // The vertices already hold table coordinates, so the object only lifts the ribbon clear of
    // the cloth and the cushion shadows.
    line->transform()->SetPosition(Vector3(0, 0.002f, 0));
}

// `position` is the point on the cloth, as for BuildBall; the see-through sphere is raised by its
// radius to rest on it.
void BuildGhostBall(Vector3 position) {
    auto sphere = MeshPrimitives::Sphere(kBallRadius, 24, 12);
    auto material = MakeMaterial("Standard", Color(1, 1, 1, 0.35f));
    GameObject* ghost = MeshObject("GhostBall", sphere, material);
    ghost->transform()->SetPosition(position + Vector3(0, kBallRadius, 0));
}

}  // namespace

void Build(bool busy) {
    std::vector<GameObject*> sprites;
    TableStage::CreateCameraAndLight();
    BuildTable(sprites);
    // Distance between neighbouring centres in the rack: two radii plus a gap of 0.002, so 0.088.
    const float d = 2 * kBallRadius + 0.002f;
    if (busy) {
        // A full rack: the cue ball and fifteen in a triangle, each turned its own way.
        const Vector3 cueBall(-0.55f, 0, 0.02f);
        BuildBall(0, cueBall, Vector3(20, 40, 0), sprites);
        int n = 1;
        for (int row = 0; row < 5; ++row)
            for (int k = 0; k <= row; ++k, ++n) {
                // Rows are 0.866 of the spacing apart, the height of an equilateral triangle, so
                // balls in adjacent rows are also one spacing apart. Subtracting half the row
                // centres it: row 2 has z at -0.088, 0 and 0.088. Numbers run on row by row, from
                // 1 at the front to 11 to 15 at the back.
                const Vector3 p(0.45f + row * d * 0.866f, 0, (k - row * 0.5f) * d);
                BuildBall(n, p, Vector3(n * 37.0f, n * 53.0f, n * 11.0f), sprites);
            }
        BuildCue(cueBall, Vector3(1, 0, 0));
        // Ends one spacing before the front ball, where the cue ball's centre would be just short
        // of touching it. The second ribbon starts from the front ball's centre.
        BuildRibbon(cueBall, Vector3(-0.1f, 0, 0.12f), Vector3(0.45f - d, 0, 0.0f), 0.25f, Color(1, 1, 1, 0.8f));
        BuildRibbon(Vector3(0.45f, 0, 0), Vector3(0.7f, 0, -0.15f), Vector3(1.0f, 0, -0.45f), 0.5f,
                    Color(1.0f, 0.85f, 0.3f, 0.8f));
        return;
    }
    // A game in progress: a few balls spread out, the cue lined up on the 3.
    const Vector3 cueBall(-0.62f, 0, -0.12f);
    const Vector3 target(0.18f, 0, 0.16f);
    BuildBall(0, cueBall, Vector3(15, 30, 0), sprites);
    BuildBall(3, target, Vector3(-25, 20, 0), sprites);
    BuildBall(1, Vector3(0.62f, 0, -0.30f), Vector3(10, -35, 0), sprites);
    BuildBall(9, Vector3(-0.15f, 0, 0.40f), Vector3(35, 10, 0), sprites);
    BuildBall(8, Vector3(0.78f, 0, 0.18f), Vector3(0, 0, 0), sprites);
    BuildBall(5, Vector3(0.92f, 0, -0.08f), Vector3(-20, 140, 0), sprites);
    BuildBall(12, Vector3(-0.35f, 0, -0.38f), Vector3(20, 60, 0), sprites);
    BuildBall(14, Vector3(0.30f, 0, -0.18f), Vector3(-10, 80, 0), sprites);
    // The cue ball meets the 3 when its centre is two radii short of it along the aim.
    const Vector3 aim = (target - cueBall).normalized();
    // The aim is about (0.944, 0, 0.330), so the contact centre comes to roughly (0.099, 0,
    // 0.132).
    const Vector3 contact = target - aim * (2 * kBallRadius);
    BuildGhostBall(contact);
    // Runs from surface to surface rather than centre to centre. The bend point is the exact
    // midpoint, so this line comes out straight.
    BuildRibbon(cueBall + aim * kBallRadius, (cueBall + contact) * 0.5f, contact - aim * kBallRadius, 0.0f,
                Color(1, 1, 1, 0.75f));
    // The 3's predicted path towards the top-right pocket.
    const Vector3 pocket(kHalfLength, 0, kHalfWidth);
    const Vector3 out = (pocket - target).normalized();
    // All three points lie on one ray, so this line is straight as well. It starts at the ball's
    // surface and stops 0.45 from its centre, a little under halfway to the pocket.
    BuildRibbon(target + out * kBallRadius, target + out * 0.25f, target + out * 0.45f, 0.0f,
                Color(1.0f, 0.85f, 0.3f, 0.8f));
    BuildCue(cueBall, aim);
}

}  // namespace DemoScene
