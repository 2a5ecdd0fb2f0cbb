// The 1280 x 720 canvas drawn at the output's own pixels: pointer positions, cameras, the UI and
// code drawing in canvas pixels all agree at 1280 x 720, 1920 x 1080 and a high-DPI scale of 2,
// and text is rasterised at the scale it is shown at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Letterbox.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextRunCache.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

struct Size {
    int outputW, outputH;  // device pixels
    int windowW, windowH;  // the window in points (the mouse's unit)
    float scale;
} kSizes[] = {
    {1280, 720, 1280, 720, 1.0f},
    {1920, 1080, 1920, 1080, 1.5f},
    {2560, 1440, 1280, 720, 2.0f},  // a high-DPI window: two pixels per point
};

TEST(DeviceScale, WindowPointsMapToCanvasPointsAtEverySize) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.outputW << "x" << s.outputH);
        const Letterbox box = Letterbox::Fit(1280, 720, s.outputW, s.outputH);
        EXPECT_FLOAT_EQ(box.scale, s.scale);
        struct Point {
            Vector2 window, canvas;
        } points[] = {{{0, 0}, {0, 720}},
                      {{s.windowW * 0.5f, s.windowH * 0.5f}, {640, 360}},
                      {{s.windowW * 0.25f, s.windowH * 0.75f}, {320, 180}}};
        for (const Point& p : points) {
            const Vector2 c = box.WindowToCanvas(p.window, s.windowW, s.windowH);
            EXPECT_NEAR(c.x, p.canvas.x, 1e-3f);
            EXPECT_NEAR(c.y, p.canvas.y, 1e-3f);
        }
    }
}

class DeviceScaleDrawing : public UITest {
protected:
    void TearDown() override {
        if (display) TextRunCache::ForgetRenderer(display->renderer());
        display.reset();
        UITest::TearDown();
    }
    // One frame into an output of the given size; the caller frees the picture.
    SDL_Surface* Frame(const Size& s) {
        if (display) TextRunCache::ForgetRenderer(display->renderer());
        display = Display::OpenOffscreen(s.outputW, s.outputH);
        if (!display) return nullptr;
        RenderPipeline::RenderFrame(*display);
        return ScreenCapture::ReadRenderer(display->renderer());
    }
    static Uint32 At(SDL_Surface* s, float x, float y) {
        return static_cast<Uint32*>(s->pixels)[static_cast<int>(y) * (s->pitch / 4) + static_cast<int>(x)] & 0xffffff;
    }
    std::unique_ptr<Display> display;
};

}  // namespace

TEST_F(DeviceScaleDrawing, CamerasTheUiAndCanvasPixelPassesLandScaled) {
    // A camera showing an unlit red square: 0.5 world units wide is 240 canvas pixels, centred.
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition(Vector3(0, 10, 0));
    cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 0.75f;
    camera->backgroundColor = Color::black;
    GameObject* quad = GameObject::Create("Square");
    quad->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    quad->AddComponent<MeshFilter>()->mesh = MeshPrimitives::Quad(0.5f, 0.5f);
    auto material = std::make_shared<Material>();
    material->shader = "Unlit";
    material->SetColor(Color(1, 0, 0));
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // A green UI box at the canvas's bottom-left: x 100..200, y 50..100 from the bottom.
    RectTransform* box = MakeRect("Box", canvas, {0, 0}, {0, 0}, {100, 50}, {150, 75});
    box->gameObject()->AddComponent<Image>()->color = Color(0, 1, 0);
    // Code drawing in canvas pixels (top-left origin): a blue 20 x 20 square at (1200, 20).
    const int pass = RenderPipeline::AddScreenPass(2000, [](SDL_Renderer* r) {
        SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
        const SDL_Rect rect{1200, 20, 20, 20};
        SDL_RenderFillRect(r, &rect);
    });
    for (const Size& s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.outputW << "x" << s.outputH);
        SDL_Surface* f = Frame(s);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->w, s.outputW);
        EXPECT_EQ(f->h, s.outputH);
        const float k = s.scale;
        // Device points just inside and just outside each shape's edges.
        EXPECT_EQ(At(f, (640 - 118) * k, 360 * k), 0xff0000u);
        EXPECT_EQ(At(f, (640 - 123) * k, 360 * k), 0x000000u);
        EXPECT_EQ(At(f, 640 * k, (360 + 118) * k), 0xff0000u);
        EXPECT_EQ(At(f, 102 * k, (720 - 52) * k), 0x00ff00u);
        EXPECT_EQ(At(f, 98 * k, (720 - 52) * k), 0x000000u);
        EXPECT_EQ(At(f, 150 * k, (720 - 98) * k), 0x00ff00u);
        EXPECT_EQ(At(f, 150 * k, (720 - 102) * k), 0x000000u);
        EXPECT_EQ(At(f, 1201 * k, 21 * k), 0x0000ffu);
        EXPECT_EQ(At(f, 1219 * k, 39 * k), 0x0000ffu);
        EXPECT_EQ(At(f, 1221 * k, 41 * k), 0x000000u);
        SDL_FreeSurface(f);
    }
    RenderPipeline::RemoveScreenPass(pass);
}

// A stretched picture of small text blurs every stroke's edge over more pixels; text rasterised
// at the scale it is shown keeps edges one pixel soft at every scale.
TEST_F(DeviceScaleDrawing, TextIsRasterisedAtTheDisplayScale) {
    RectTransform* label = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
    Text* text = label->gameObject()->AddComponent<Text>();
    text->fontSize = 40;
    text->fontStyle = FontStyle::Bold;
    text->color = Color::white;
    text->alignment = TextAnchor::MiddleCenter;
    text->SetText("IIII");
    float softPerEdge[2] = {0, 0};
    const Size sizes[2] = {kSizes[0], kSizes[2]};
    for (int i = 0; i < 2; ++i) {
        SDL_Surface* f = Frame(sizes[i]);
        ASSERT_NE(f, nullptr);
        // Across the strokes at mid-height: pixels neither dark nor white, per stroke edge.
        const int y = f->h / 2;
        int soft = 0, edges = 0;
        bool inside = false;
        for (int x = 0; x < f->w; ++x) {
            const int v = static_cast<int>(At(f, static_cast<float>(x), static_cast<float>(y)) & 0xff);
            if (v > 40 && v < 215) ++soft;
            if ((v >= 128) != inside) {
                inside = v >= 128;
                ++edges;
            }
        }
        SDL_FreeSurface(f);
        ASSERT_EQ(edges, 8) << "four strokes at scale " << sizes[i].scale;
        softPerEdge[i] = static_cast<float>(soft) / static_cast<float>(edges);
    }
    EXPECT_LE(softPerEdge[1], softPerEdge[0] + 0.5f) << "at scale 2: " << softPerEdge[1] << ", at 1: " << softPerEdge[0];
}
