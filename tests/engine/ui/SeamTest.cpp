// Sliced and tiled images drawn scaled and moved by fractions of a pixel show no seams: across a
// panel's flat inside no pixel is darker than both its neighbours. At 1280 x 720 and 1920 x 1080.
// Review by eye: build/screenshots/sliced_panel_<size>.png, tiled_strip_<size>.png.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

// A white box with rounded corners (radius 14, soft rim) and a 16 pixel border, as panels have.
std::shared_ptr<Sprite> RoundBox() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const float cx = std::clamp(x + 0.5f, 14.0f, 34.0f), cy = std::clamp(y + 0.5f, 14.0f, 34.0f);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const int a = static_cast<int>(std::clamp(14.5f - d, 0.0f, 1.0f) * 255);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = (Uint32(a) << 24) | 0xffffffu;
        }
    auto sheet = Sprite::FromSurface(s);
    return std::make_shared<Sprite>(sheet->sharedSurface(), sheet->rect(), Vector2(0.5f, 0.5f), Vector4(16, 16, 16, 16));
}

// An even orange square (a texture, not a plain fill), for tiling.
std::shared_ptr<Sprite> Tile() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xfff39a2bu);
    return Sprite::FromSurface(s);
}

class SeamTest : public UITest {
protected:
    void TearDown() override {
        display.reset();
        UITest::TearDown();
    }
    // Looks along every row and column of the device rectangle for a pixel darker than both its
    // neighbours; returns how many there are.
    static int DarkSeams(SDL_Surface* f, int x0, int y0, int x1, int y1) {
        auto at = [&](int x, int y) {
            const Uint32 p = static_cast<Uint32*>(f->pixels)[y * (f->pitch / 4) + x];
            return static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255));
        };
        int seams = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0 + 1; x + 1 < x1; ++x)
                if (at(x, y) + 12 < std::min(at(x - 1, y), at(x + 1, y))) ++seams;
        for (int x = x0; x < x1; ++x)
            for (int y = y0 + 1; y + 1 < y1; ++y)
                if (at(x, y) + 12 < std::min(at(x, y - 1), at(x, y + 1))) ++seams;
        return seams;
    }
    // Draws the image at each scale and sub-pixel offset and counts the seams inside it, away from
    // its rounded corners by `margin` canvas units.
    void ExpectNoSeams(Image* image, float margin, const std::string& photo) {
        RectTransform* rt = image->rectTransform();
        for (const Vector2 output : {Vector2(1280, 720), Vector2(1920, 1080)}) {
            display = Display::OpenOffscreen(static_cast<int>(output.x), static_cast<int>(output.y));
            ASSERT_NE(display, nullptr);
            const float k = display->deviceScale();
            for (float scale : {0.85f, 0.93f, 1.0f, 1.07f, 1.37f, 1.5f})
                for (float offset : {0.0f, 0.25f, 0.5f, 0.75f}) {
                    SCOPED_TRACE(testing::Message() << output.x << " wide, scale " << scale << ", offset " << offset);
                    rt->SetLocalScale(Vector3(scale, scale, 1));
                    rt->SetAnchoredPosition(Vector2(offset, offset * 0.6f));
                    Canvas::ForceUpdateCanvases();
                    RenderPipeline::RenderFrame(*display);
                    SDL_Surface* f = ScreenCapture::ReadRenderer(display->renderer());
                    ASSERT_NE(f, nullptr);
                    Vector3 c[4];
                    rt->GetWorldCorners(c);
                    const float m = margin * scale;
                    const int x0 = static_cast<int>((c[0].x + m) * k), x1 = static_cast<int>((c[2].x - m) * k);
                    const int y0 = static_cast<int>((720 - c[2].y + m) * k), y1 = static_cast<int>((720 - c[0].y - m) * k);
                    EXPECT_EQ(DarkSeams(f, x0, y0, x1, y1), 0);
                    if (scale == 1.37f && offset == 0.25f) {
                        std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
                        const std::string size = std::to_string(f->w) + "x" + std::to_string(f->h);
                        IMG_SavePNG(f, (std::string(BILLIARDS_SCREENSHOT_DIR) + "/" + photo + "_" + size + ".png").c_str());
                    }
                    SDL_FreeSurface(f);
                }
            TextureCache::ForgetRenderer(display->renderer());
            display.reset();
        }
    }
    std::unique_ptr<Display> display;
};

}  // namespace

TEST_F(SeamTest, SlicedPanelsHaveNoSeams) {
    RectTransform* rt = Box("Badge", canvas, {143, 97});
    Image* image = rt->GetComponent<Image>();
    image->sprite = RoundBox();
    image->type = Image::Type::Sliced;
    image->color = Color(0.95f, 0.6f, 0.17f);
    ExpectNoSeams(image, 15, "sliced_panel");
}

TEST_F(SeamTest, TiledStripsHaveNoSeams) {
    RectTransform* rt = Box("Strip", canvas, {331, 61});
    Image* image = rt->GetComponent<Image>();
    image->sprite = Tile();
    image->type = Image::Type::Tiled;
    ExpectNoSeams(image, 1, "tiled_strip");
}
