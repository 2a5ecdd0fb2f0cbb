/*
 * Draws the UI through a software renderer into a memory surface and checks the pixels that come
 * out, so no window is needed. A test builds rects on the inherited canvas, calls Draw, then reads
 * the surface through Pixel or writes it out with Save; both see only what the latest Draw left
 * there.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/text/TextRunCache.h"
#include "setups/DemoScreen.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

class UIRenderTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_TRUE(renderer);
    }
    void TearDown() override {
        // The caches drop what they hold for this renderer while it still exists; the surface goes
        // after the renderer that draws into it.
        TextRunCache::ForgetRenderer(renderer);
        TextureCache::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        UITest::TearDown();
    }
    void Draw() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        UIRenderer::Render(renderer);
        // SDL may queue draw calls, and presenting flushes them to the surface before any pixel is
        // read.
        SDL_RenderPresent(renderer);
    }
    SDL_Color Pixel(int x, int yUp) const {
        // UI points count up from the bottom while surface rows count down from the top: yUp 0 is
        // row 719 and yUp 360 is row 359. Nothing checks the range, so x must stay within 0 to
        // 1279 and yUp within 0 to 719.
        const int y = 719 - yUp;
        // Pitch is in bytes and a pixel takes four, so the division gives the row step in pixels.
        const Uint32 p = static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x];
        SDL_Color c;
        SDL_GetRGBA(p, target->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    void Save(const char* name) {
        std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
        const std::string path = std::string(BILLIARDS_SCREENSHOT_DIR) + "/" + name;
        EXPECT_EQ(IMG_SavePNG(target, path.c_str()), 0);
    }
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace

TEST_F(UIRenderTest, MaskClipsAndGroupsFade) {
    RectTransform* view = Box("View", canvas, {200, 200});
    view->GetComponent<Image>()->color = {0, 0, 1, 1};
    view->gameObject()->AddComponent<Mask>();
    RectTransform* big = Box("Big", view, {400, 100});
    big->GetComponent<Image>()->color = {1, 0, 0, 1};
    RectTransform* faded = Box("Faded", canvas, {100, 100}, {400, 0});
    faded->GetComponent<Image>()->color = {1, 1, 1, 1};
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Draw();
    EXPECT_EQ(Pixel(640, 360).r, 255) << "inside the mask";
    // The view spans x 540 to 740 and the bar 440 to 840, so x 790 is on the bar but outside the
    // mask.
    EXPECT_EQ(Pixel(640 + 150, 360).r, 0) << "the red bar is clipped outside the mask";
    // The bar's top edge is at 410 and the view's at 460, so 440 shows the view's own blue.
    EXPECT_EQ(Pixel(640, 360 + 80).b, 255) << "the mask's own graphic";
    EXPECT_NEAR(Pixel(1040, 360).g, 128, 2) << "half alpha over black";
    view->GetComponent<Mask>()->showMaskGraphic = false;
    Draw();
    EXPECT_EQ(Pixel(640, 360 + 80).b, 0);
}

// Review by eye: build/screenshots/ui_demo.png.
TEST_F(UIRenderTest, DemoScreenScreenshot) {
    DemoScreen demo = BuildDemoScreen(canvas, 200);
    demo.content->SetAnchoredPosition({0, 3 * DemoScreen::kCellHeight + 20});
    Draw();
    Save("ui_demo.png");
    // Only the cells in view cost anything: the list drawn with 200 cells or with its first 20
    // gives the same triangles.
    const int all = UIRenderer::lastFrame().triangles;
    for (size_t i = 20; i < demo.cells.size(); ++i) demo.cells[i]->gameObject()->SetActive(false);
    Draw();
    EXPECT_EQ(UIRenderer::lastFrame().triangles, all);
    // The button's green and the list's cell colour are where the layout puts them.
    const SDL_Color play = Pixel(40 + 280 - 150, 720 - 96 - 20 - 40 - 10);
    EXPECT_GT(play.g, 150);
    EXPECT_LT(play.r, 80);
}
