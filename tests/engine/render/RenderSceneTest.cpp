#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ColliderGizmos.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/EngineLoop.h"

namespace {

// A texture painted per pixel (x, y from the top-left).
template <class F>
std::shared_ptr<Sprite> Paint(int w, int h, F colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c(colour(x, y));
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    return Sprite::FromSurface(s);
}

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int y) {
    const Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return {(int)((p >> 16) & 0xff), (int)((p >> 8) & 0xff), (int)(p & 0xff)};
}

// Compares a picture with a reviewed one in the golden folder. The picture is made by the test
// itself: when it is missing (or BILLIARDS_UPDATE_GOLDEN=1) the test writes it and fails, asking
// for it to be looked at and committed.
void ExpectMatchesGolden(SDL_Surface* picture, const std::string& name) {
    const std::string golden = std::string(BILLIARDS_RENDER_GOLDEN_DIR) + "/" + name;
    const char* update = std::getenv("BILLIARDS_UPDATE_GOLDEN");
    if (!std::filesystem::exists(golden) || (update && std::string(update) == "1")) {
        std::filesystem::create_directories(BILLIARDS_RENDER_GOLDEN_DIR);
        ASSERT_EQ(IMG_SavePNG(picture, golden.c_str()), 0) << "could not write " << golden;
        FAIL() << "wrote " << golden << ": look at it, then commit it";
    }
    SDL_Surface* loaded = IMG_Load(golden.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(expected->w, picture->w);
    ASSERT_EQ(expected->h, picture->h);
    int off = 0, worst = 0;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            const Rgb a = PixelAt(picture, x, y), b = PixelAt(expected, x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, d);
            if (d > 6) ++off;
        }
    // Edge pixels may round differently; more than a few hundredths of the picture is a change.
    EXPECT_LT(off, picture->w * picture->h / 100) << name << ": worst channel difference " << worst;
    SDL_FreeSurface(expected);
}

// The table camera of the game: looking down at the X-Z plane, 1.5 world units tall.
class RenderSceneTest : public testing::Test {
protected:
    void SetUp() override {
        EngineLoop::Reset();
        display = Display::OpenOffscreen(1280, 720);
        ASSERT_NE(display, nullptr);
        GameObject* cam = GameObject::Create("TableCamera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition(Vector3(0, 10, 0));
        cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 0.75f;
        camera->backgroundColor = Color(0.1f, 0.1f, 0.1f, 1);
        camera->cullingMask = ~LayerMask::GetMask({"UI"});

        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetRotation(Quaternion::LookRotation(Vector3(0.4f, -1, 0.5f).normalized()));
        light = sun->AddComponent<Light>();
        light->renderingLayerMask = ~LayerMask::GetMask({"UI"});
    }
    void TearDown() override {
        EngineLoop::Reset();
        display.reset();
    }

    GameObject* Model(const char* name, std::shared_ptr<Mesh> mesh, Vector3 position, Color color,
                      const char* shader = "Standard") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
        auto material = std::make_shared<Material>();
        material->shader = shader;
        material->SetColor(color);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }

    // Draws one frame and returns what the canvas shows (caller frees).
    SDL_Surface* Frame() {
        display->BeginFrame();
        RenderPipeline::DrawCameras(display->renderer());
        return ScreenCapture::ReadRenderer(display->renderer());
    }

    Rgb At(SDL_Surface* s, Vector3 world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return PixelAt(s, (int)p.x, 720 - 1 - (int)p.y);
    }

    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
    Light* light = nullptr;
};

}  // namespace

TEST_F(RenderSceneTest, LitSphereIsBrightTowardsTheLightAndDarkAway) {
    Model("Ball", MeshPrimitives::Sphere(0.2f, 32, 16), Vector3::zero, Color(0.8f, 0.1f, 0.1f));
    SDL_Surface* s = Frame();
    ASSERT_NE(s, nullptr);
    // The light travels towards +x, +z, so it comes from screen left and below: that side is lit.
    const Rgb lit = At(s, Vector3(-0.1f, 0.2f, -0.1f)), shade = At(s, Vector3(0.12f, 0.2f, 0.12f));
    EXPECT_GT(lit.r, shade.r + 60);
    EXPECT_LT(lit.g, lit.r);  // still red
    EXPECT_EQ(At(s, Vector3(0.5f, 0, 0.5f)).r, 26);  // background round it
    SDL_FreeSurface(s);
}

TEST_F(RenderSceneTest, DecalTurnsWithTheBall) {
    // Left half of the texture (longitudes 0..180: the +Z side) red, right half blue.
    auto decal = Paint(64, 32, [](int x, int) { return x < 32 ? Color(1, 0, 0) : Color(0, 0, 1); });
    GameObject* ball = Model("Ball", MeshPrimitives::Sphere(0.2f, 32, 16), Vector3::zero, Color::white);
    ball->GetComponent<MeshRenderer>()->material()->SetTexture("_MainTex", decal);
    // Turned so the model's +Z faces the camera.
    ball->transform()->SetRotation(Quaternion::Euler(-90, 0, 0));
    SDL_Surface* before = Frame();
    const Rgb a = At(before, Vector3(0, 0.2f, 0));
    EXPECT_GT(a.r, 100);
    EXPECT_LT(a.b, 40);
    ball->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // rolled half a turn
    SDL_Surface* after = Frame();
    const Rgb b = At(after, Vector3(0, 0.2f, 0));
    EXPECT_GT(b.b, 100);
    EXPECT_LT(b.r, 40);
    SDL_FreeSurface(before);
    SDL_FreeSurface(after);
}

TEST_F(RenderSceneTest, LayersMasksDepthAndAlphaDecideWhatShows) {
    auto quad = MeshPrimitives::Quad(0.4f, 0.4f);
    // Flat on the table, unlit white.
    GameObject* white = Model("White", quad, Vector3(-0.6f, 0, 0), Color::white, "Unlit");
    white->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    // Same spot, one layer the table camera does not draw.
    GameObject* hidden = Model("Hidden", quad, Vector3(0, 0, 0), Color(0, 1, 0), "Unlit");
    hidden->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    hidden->SetLayer(LayerMask::NameToLayer("UI"));
    // Half transparent red over the white one.
    GameObject* glass = Model("Glass", quad, Vector3(-0.6f, 0.1f, 0), Color(1, 0, 0), "Unlit");
    glass->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    glass->GetComponent<MeshRenderer>()->material()->SetFloat("_Alpha", 0.5f);

    // A preview camera over the right third draws only the UI layer, lit by its own light.
    GameObject* previewCam = GameObject::Create("PreviewCamera");
    previewCam->transform()->SetPosition(Vector3(0, 10, 0));
    previewCam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* preview = previewCam->AddComponent<Camera>();
    preview->orthographicSize = 0.75f;
    preview->rect = Rect(2.0f / 3, 0, 1.0f / 3, 1);
    preview->depth = 1;
    preview->cullingMask = LayerMask::GetMask({"UI"});
    preview->clearFlags = CameraClearFlags::Depth;
    GameObject* model = Model("PreviewModel", MeshPrimitives::Sphere(0.2f, 24, 12), Vector3::zero, Color::white);
    model->SetLayer(LayerMask::NameToLayer("UI"));
    GameObject* previewLight = GameObject::Create("PreviewLight");
    previewLight->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    previewLight->AddComponent<Light>()->renderingLayerMask = 1 << LayerMask::NameToLayer("UI");

    SDL_Surface* s = Frame();
    const Rgb glassOverWhite = At(s, Vector3(-0.6f, 0, 0));
    EXPECT_NEAR(glassOverWhite.r, 255, 2);
    EXPECT_NEAR(glassOverWhite.g, 128, 3);
    EXPECT_EQ(At(s, Vector3(0, 0, 0)).g, 26) << "the UI-layer quad must not show in the table camera";
    // The preview draws its sphere in the middle of its own third, lit from straight above.
    const Rgb previewCentre = PixelAt(s, 1280 * 5 / 6, 360);
    EXPECT_GT(previewCentre.r, 200);
    EXPECT_EQ(RenderPipeline::lastFrame().cameras, 2);

    // Disabled renderers and cameras draw nothing.
    preview->SetEnabled(false);
    glass->GetComponent<MeshRenderer>()->SetEnabled(false);
    SDL_FreeSurface(s);
    s = Frame();
    EXPECT_EQ(At(s, Vector3(-0.6f, 0, 0)).g, 255);
    EXPECT_EQ(PixelAt(s, 1280 * 5 / 6, 360).r, 26);
    SDL_FreeSurface(s);
}

TEST_F(RenderSceneTest, SpritesLieWhereTheirTransformPutsThemAndFlip) {
    // 40 x 20 pixels at 100 per unit: 0.4 x 0.2 world units; left half red, right half blue.
    auto halves = Paint(40, 20, [](int x, int) { return x < 20 ? Color(1, 0, 0) : Color(0, 0, 1); });
    GameObject* go = GameObject::Create("Sprite");
    go->transform()->SetPosition(Vector3(0.5f, 0.01f, 0.2f));
    go->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // lying on the table, facing up
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = halves;
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "as painted");
        sprite->flipX = flip;
        SDL_Surface* s = Frame();
        const Rgb left = At(s, Vector3(0.4f, 0, 0.2f)), right = At(s, Vector3(0.6f, 0, 0.2f));
        EXPECT_EQ(left.r > 200, !flip);
        EXPECT_EQ(right.b > 200, !flip);
        EXPECT_EQ(left.b > 200, flip);
        EXPECT_EQ(At(s, Vector3(0.5f, 0, 0.35f)).r, 26) << "0.2 tall: nothing 0.15 above its centre";
        SDL_FreeSurface(s);
    }
    // Turned about the vertical it is no longer screen-aligned: drawn as triangles, same picture.
    sprite->flipX = false;
    go->transform()->SetRotation(Quaternion::Euler(90, 30, 0));
    SDL_Surface* s = Frame();
    const Vector3 along = go->transform()->right() * 0.1f;
    EXPECT_GT(At(s, Vector3(0.5f, 0, 0.2f) - along).r, 200);
    EXPECT_GT(At(s, Vector3(0.5f, 0, 0.2f) + along).b, 200);
    SDL_FreeSurface(s);
}

TEST_F(RenderSceneTest, MaterialCopiesBelongToOneRendererAndClonesShareUntilTheyAsk) {
    auto shared = std::make_shared<Material>();
    shared->shader = "Unlit";
    GameObject* a = Model("A", MeshPrimitives::Quad(0.3f, 0.3f), Vector3(-0.3f, 0, 0), Color::white, "Unlit");
    GameObject* b = Model("B", MeshPrimitives::Quad(0.3f, 0.3f), Vector3(0.3f, 0, 0), Color::white, "Unlit");
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    Material* copy = ra->material();
    copy->SetFloat("_Alpha", 0.25f);  // the cue's fade on one part only
    EXPECT_EQ(rb->sharedMaterial(), shared);
    EXPECT_FALSE(shared->HasProperty("_Alpha"));
    EXPECT_EQ(ra->material(), copy) << "one copy, made once";
    EXPECT_FLOAT_EQ(ra->material()->GetFloat("_Alpha"), 0.25f);

    GameObject* clone = GameObject::Instantiate(a);
    auto* rc = clone->GetComponent<MeshRenderer>();
    EXPECT_EQ(rc->sharedMaterial().get(), ra->material());
    rc->material()->SetFloat("_Alpha", 1);
    EXPECT_FLOAT_EQ(ra->material()->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(rc->GetComponent<MeshFilter>()->mesh, a->GetComponent<MeshFilter>()->mesh);
}

TEST_F(RenderSceneTest, BrokenTransformsAndCamerasDrawNothingAndTheFrameGoesOn) {
    Model("Good", MeshPrimitives::Sphere(0.2f, 16, 8), Vector3::zero, Color(0, 0, 1), "Unlit");
    GameObject* broken = Model("Broken", MeshPrimitives::Box(), Vector3(0.5f, 0, 0), Color(1, 0, 0), "Unlit");
    broken->transform()->SetLocalScale(Vector3(std::nanf(""), 1, 1));
    GameObject* flat = GameObject::Create("ZeroSizeCamera");
    flat->AddComponent<Camera>()->orthographicSize = 0;
    SDL_Surface* s = Frame();
    EXPECT_GT(At(s, Vector3::zero).b, 200);
    SDL_FreeSurface(s);
}

TEST_F(RenderSceneTest, ColliderGizmosOutlineCollidersOnlyWhenSwitchedOn) {
    GameObject* ball = GameObject::Create("Ball");
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->radius = 0.2f;
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition(Vector3(-0.8f, 0, 0));
    wall->AddComponent<BoxCollider>()->size = Vector3(0.2f, 0.2f, 0.6f);
    // The circle passes through the sphere's rim, the box's outline through its right edge.
    const Vector3 rim(0.2f, 0, 0), edge(-0.7f, 0, 0);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        ColliderGizmos::SetVisible(on);
        SDL_Surface* s = Frame();
        const Rgb a = At(s, rim), b = At(s, edge);
        EXPECT_EQ(a.r + a.g + a.b > 3 * 26 + 60, on);
        EXPECT_EQ(b.r + b.g + b.b > 3 * 26 + 60, on);
        SDL_FreeSurface(s);
    }
    EXPECT_FALSE(ColliderGizmos::visible());
}

TEST_F(RenderSceneTest, RuntimeRibbonIsDrawnAsItIsAtEachFrame) {
    // The aiming ribbon's layout: per segment start-, start+, end-, end+, sides along up x dir.
    auto ribbon = std::make_shared<Mesh>();
    auto build = [&](float z) {
        ribbon->Clear();
        ribbon->vertices = {{-0.5f, 0, z + 0.03f}, {-0.5f, 0, z - 0.03f}, {0.5f, 0, z + 0.03f}, {0.5f, 0, z - 0.03f}};
        ribbon->uv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        ribbon->triangles = {0, 3, 1, 0, 2, 3};
    };
    build(0.3f);
    Model("cLine", ribbon, Vector3(0, 0.001f, 0), Color(1, 1, 0), "Unlit");
    SDL_Surface* first = Frame();
    EXPECT_GT(At(first, Vector3(0.2f, 0, 0.3f)).g, 200);
    build(-0.3f);
    SDL_Surface* second = Frame();
    EXPECT_EQ(At(second, Vector3(0.2f, 0, 0.3f)).g, 26);
    EXPECT_GT(At(second, Vector3(0.2f, 0, -0.3f)).g, 200);
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);
}

TEST_F(RenderSceneTest, ScreenPassesDrawBetweenCamerasByDepth) {
    Model("Ball", MeshPrimitives::Sphere(0.2f, 24, 12), Vector3::zero, Color(0, 0, 1));
    int drawnAt = -1;
    const int low = RenderPipeline::AddScreenPass(-1, [&](SDL_Renderer*) { drawnAt = RenderPipeline::lastFrame().cameras; });
    const int overlay = RenderPipeline::AddScreenPass(5, [](SDL_Renderer* r) {
        SDL_SetRenderDrawColor(r, 255, 255, 0, 255);
        SDL_Rect rect{600, 340, 80, 40};
        SDL_RenderFillRect(r, &rect);
    });
    SDL_Surface* s = Frame();
    EXPECT_EQ(drawnAt, 0) << "a pass below the camera's depth draws before it";
    const Rgb centre = PixelAt(s, 640, 360);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.b, 0);
    SDL_FreeSurface(s);
    RenderPipeline::RemoveScreenPass(low);
    RenderPipeline::RemoveScreenPass(overlay);
}

// A fixed table scene compared with a reviewed picture.
TEST_F(RenderSceneTest, KnownSceneMatchesTheReviewedPicture) {
    auto cloth = Model("Cloth", MeshPrimitives::Quad(2.6f, 1.4f), Vector3(0, 0, 0), Color(0.1f, 0.45f, 0.25f), "Unlit");
    cloth->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto stripes = Paint(64, 64, [](int x, int y) {
        return ((x / 8 + y / 8) % 2) ? Color(0.95f, 0.85f, 0.2f) : Color(0.9f, 0.2f, 0.15f);
    });
    const Vector3 spots[] = {{-0.6f, 0.043f, 0.2f}, {-0.2f, 0.043f, -0.25f}, {0.3f, 0.043f, 0.3f}};
    int i = 0;
    for (Vector3 p : spots) {
        GameObject* ball = Model("Ball", MeshPrimitives::Sphere(0.12f, 32, 16), p, Color::white);
        ball->GetComponent<MeshRenderer>()->material()->SetTexture("_MainTex", stripes);
        ball->transform()->SetRotation(Quaternion::Euler(30.0f * i, 50.0f * i, 10));
        ++i;
    }
    GameObject* box = Model("Rail", MeshPrimitives::Box(Vector3(2.6f, 0.08f, 0.12f)), Vector3(0, 0.04f, -0.62f),
                            Color(0.45f, 0.25f, 0.12f));
    box->transform()->SetRotation(Quaternion::Euler(0, 0, 0));
    GameObject* cue = Model("Cue", MeshPrimitives::TaperedCylinder(0.012f, 0.025f, 1.2f), Vector3(0.45f, 1, 0),
                            Color(0.85f, 0.7f, 0.45f));
    cue->transform()->SetRotation(Quaternion::Euler(0, 60, 0));
    cue->GetComponent<MeshRenderer>()->material()->SetFloat("_Alpha", 0.7f);

    // A tiled, scrolled strip on the cloth (the aiming line's material use).
    auto ribbon = std::make_shared<Mesh>();
    // Laid out as the aiming ribbon is: per quad start-, start+, end-, end+ with the sides taken
    // along up x (end - start), so the faces look up at the camera.
    ribbon->vertices = {{-0.9f, 0.001f, -0.32f}, {-0.9f, 0.001f, -0.4f}, {0.9f, 0.001f, -0.32f}, {0.9f, 0.001f, -0.4f}};
    ribbon->uv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    ribbon->triangles = {0, 3, 1, 0, 2, 3};
    GameObject* line = Model("Line", ribbon, Vector3::zero, Color::white, "Unlit");
    Material* lineMat = line->GetComponent<MeshRenderer>()->material();
    lineMat->SetTexture("_MainTex", stripes);
    lineMat->SetMainTextureScale(Vector2(6, 1));
    lineMat->SetMainTextureOffset(Vector2(0.3f, 0));

    GameObject* shadow = GameObject::Create("Shadow");
    shadow->transform()->SetPosition(Vector3(0.7f, 0.002f, -0.1f));
    shadow->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* sprite = shadow->AddComponent<SpriteRenderer>();
    sprite->sprite = Paint(40, 40, [](int x, int y) {
        const float dx = (x - 19.5f) / 20, dy = (y - 19.5f) / 20;
        return Color(0, 0, 0, std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy)));
    });
    sprite->color = Color(1, 1, 1, 0.8f);

    SDL_Surface* frame = Frame();
    ASSERT_NE(frame, nullptr);
    // Compared at quarter size: small enough to keep in the repository, fine enough to see faults.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_BlitScaled(frame, nullptr, small, nullptr);
    SDL_FreeSurface(frame);

    ExpectMatchesGolden(small, "table_scene.png");
    SDL_FreeSurface(small);
}

// A flat ring in the X-Z plane facing up (a pocket's rim), `segments` quads round.
std::shared_ptr<Mesh> Ring(float inner, float outer, int segments) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i <= segments; ++i) {
        const float a = 6.2831853f * i / segments;
        mesh->vertices.push_back(Vector3(inner * std::cos(a), 0, inner * std::sin(a)));
        mesh->vertices.push_back(Vector3(outer * std::cos(a), 0, outer * std::sin(a)));
        if (i > 0) {
            const int k = 2 * i - 2;
            mesh->triangles.insert(mesh->triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
        }
    }
    mesh->RecalculateNormals();
    return mesh;
}

// Edges blend into what lies behind them instead of stepping: round the rim of an unlit white
// ball on black, most pixels the outline crosses are neither white nor black. Without smoothing
// every pixel is one or the other.
TEST_F(RenderSceneTest, OutlinesOfRoundThingsAreSmooth) {
    camera->backgroundColor = Color::black;
    const float radius = 0.2f;
    Model("Ball", MeshPrimitives::Sphere(radius, 32, 16), Vector3::zero, Color::white, "Unlit");
    auto* rim = Model("Rim", Ring(0.1f, 0.13f, 48), Vector3(0.6f, 0, 0), Color::white, "Unlit")
                    ->GetComponent<MeshRenderer>();
    rim->material()->SetFloat("_Cull", 0);
    SDL_Surface* s = Frame();
    ASSERT_NE(s, nullptr);
    struct Outline {
        const char* name;
        Vector3 centre;
        float radius;
    } outlines[] = {{"ball", Vector3::zero, radius}, {"rim outside", Vector3(0.6f, 0, 0), 0.13f},
                    {"rim inside", Vector3(0.6f, 0, 0), 0.1f}};
    const float pixel = camera->view().worldPerPixel();
    for (const Outline& o : outlines) {
        // Walking out across the outline, some pixel on the way is part covered.
        int smooth = 0;
        constexpr int kSamples = 72;
        for (int i = 0; i < kSamples; ++i) {
            const float a = 6.2831853f * (i + 0.5f) / kSamples;
            const Vector3 out(std::cos(a), 0, std::sin(a));
            bool between = false;
            for (float d = -2; d <= 2; d += 0.5f) {
                const Rgb p = At(s, o.centre + out * (o.radius + d * pixel));
                between = between || (p.r > 25 && p.r < 230);
            }
            smooth += between ? 1 : 0;
        }
        EXPECT_GT(smooth, kSamples * 9 / 10) << o.name;
    }
    SDL_FreeSurface(s);
}

// A lit, textured ball and a brass pocket rim over the cloth, at full size around their edges.
TEST_F(RenderSceneTest, SmoothEdgesMatchTheReviewedPicture) {
    auto cloth = Model("Cloth", MeshPrimitives::Quad(2.6f, 1.4f), Vector3::zero, Color(0.1f, 0.45f, 0.25f), "Unlit");
    cloth->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto stripes = Paint(64, 32, [](int x, int y) {
        return y > 10 && y < 22 ? Color(0.95f, 0.75f, 0.1f) : (x % 32 < 6 && y > 12 && y < 20 ? Color::black : Color::white);
    });
    GameObject* ball = Model("Ball", MeshPrimitives::Sphere(0.05f, 24, 12), Vector3(-0.08f, 0.05f, 0), Color::white);
    ball->GetComponent<MeshRenderer>()->material()->SetTexture("_MainTex", stripes);
    ball->transform()->SetRotation(Quaternion::Euler(-60, 20, 10));
    for (GameObject* pocket : {Model("Hole", Ring(0.0f, 0.055f, 48), Vector3(0.08f, 0.001f, 0), Color(0.02f, 0.02f, 0.02f), "Unlit"),
                               Model("Brass", Ring(0.055f, 0.068f, 48), Vector3(0.08f, 0.002f, 0), Color(0.85f, 0.65f, 0.3f))})
        pocket->GetComponent<MeshRenderer>()->material()->SetFloat("_Cull", 0);
    SDL_Surface* frame = Frame();
    ASSERT_NE(frame, nullptr);
    // Around the middle of the canvas, 1:1: the edges themselves are what is compared.
    SDL_Surface* crop = SDL_CreateRGBSurfaceWithFormat(0, 160, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect area{640 - 80, 360 - 40, 160, 80};
    SDL_BlitSurface(frame, &area, crop, nullptr);
    SDL_FreeSurface(frame);
    ExpectMatchesGolden(crop, "smooth_edges.png");
    SDL_FreeSurface(crop);
}

TEST_F(RenderSceneTest, ScreenshotsAreWrittenAtTheEndOfTheFrameWithoutTheBars) {
    Model("Ball", MeshPrimitives::Sphere(0.2f, 24, 12), Vector3::zero, Color(0.8f, 0.8f, 0.1f));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("billiards_shots_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "frame.png").string();
    std::filesystem::remove(path);

    auto square = Display::OpenOffscreen(1000, 1000);  // bars above and below the canvas
    ScreenCapture::CaptureScreenshot(path);
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written before the frame ends";
    RenderPipeline::RenderFrame(*square);
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1000);
    EXPECT_EQ(shot->h, 562);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
    // A second frame writes nothing more.
    RenderPipeline::RenderFrame(*square);
    EXPECT_FALSE(std::filesystem::exists(path));
    std::filesystem::remove_all(dir);
    // An unwritable place fails with a log line and leaves nothing behind.
    EXPECT_FALSE(ScreenCapture::SaveRendererToPng(square->renderer(), "/nonexistent/dir/shot.png"));
    EXPECT_FALSE(std::filesystem::exists("/nonexistent/dir/shot.png.tmp"));
}

// A frame that would show what the display shows already is not drawn again: a still scene
// costs its recording only. Anything that changes the picture draws it.
TEST_F(RenderSceneTest, StillFramesAreNotDrawnAgain) {
    GameObject* ball = Model("Ball", MeshPrimitives::Sphere(0.2f, 24, 12), Vector3::zero, Color(0.8f, 0.2f, 0.2f));
    auto frameDrawn = [&] {
        RenderPipeline::RenderFrame(*display);
        return RenderPipeline::lastFrame().drawn;
    };
    EXPECT_TRUE(frameDrawn());
    EXPECT_FALSE(frameDrawn()) << "nothing changed";
    EXPECT_FALSE(frameDrawn());
    ball->transform()->SetPosition(Vector3(0.01f, 0, 0));
    EXPECT_TRUE(frameDrawn()) << "the ball moved";
    EXPECT_FALSE(frameDrawn());
    ball->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.2f, 0.8f, 0.2f));
    EXPECT_TRUE(frameDrawn()) << "its colour changed";
    // A new texture at the same place is a change even if its pointer is an old one's.
    ball->GetComponent<MeshRenderer>()->material()->SetTexture(
        "_MainTex", Paint(8, 8, [](int, int) { return Color::white; }));
    EXPECT_TRUE(frameDrawn()) << "a texture was made";
    EXPECT_FALSE(frameDrawn());
    // A screenshot needs a drawn frame.
    const std::string path = (std::filesystem::temp_directory_path() / ("still_" + std::to_string(getpid()) + ".png")).string();
    ScreenCapture::CaptureScreenshot(path);
    EXPECT_TRUE(frameDrawn()) << "a screenshot waits";
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
    // Other code drawing straight into the renderer: every frame is drawn.
    const int pass = RenderPipeline::AddScreenPass(5, [](SDL_Renderer*) {});
    EXPECT_TRUE(frameDrawn());
    EXPECT_TRUE(frameDrawn());
    RenderPipeline::RemoveScreenPass(pass);
    EXPECT_TRUE(frameDrawn()) << "what the pass drew is gone";
    EXPECT_FALSE(frameDrawn());
}

TEST_F(RenderSceneTest, AnUncoveredOrResizedWindowIsDrawnAgain) {
    Model("Ball", MeshPrimitives::Sphere(0.2f, 24, 12), Vector3::zero, Color(0.8f, 0.2f, 0.2f));
    auto window = Display::OpenWindow("still", 640, 360);  // the dummy driver's window
    ASSERT_NE(window, nullptr);
    auto frameDrawn = [&] {
        RenderPipeline::RenderFrame(*window);
        return RenderPipeline::lastFrame().drawn;
    };
    EXPECT_TRUE(frameDrawn());
    EXPECT_FALSE(frameDrawn());
    for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
        SCOPED_TRACE(static_cast<int>(what));
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->window());
        e.window.event = what;
        SDL_PushEvent(&e);
        EXPECT_TRUE(frameDrawn());
        EXPECT_FALSE(frameDrawn());
    }
    SDL_FlushEvent(SDL_WINDOWEVENT);
}
