// The game's table view drawn at the output's own size: at 1280 x 720, 1920 x 1080 and at a
// high-DPI scale of 2 it is the same picture, only finer. Review by eye: build/screenshots/
// table_<size>.png.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/random/Random.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/text/TextRunCache.h"
#include "flow/game/GameManager.h"
#include "tests/game/support/GameSceneFixture.h"

namespace {

// Mean of each `factor` x `factor` block: a larger frame brought down to the canvas size.
SDL_Surface* Shrink(SDL_Surface* s, int factorTimes2) {
    const int w = s->w * 2 / factorTimes2, h = s->h * 2 / factorTimes2;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    const auto* in = static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Source pixels whose centres fall in the block.
            const int x0 = x * factorTimes2 / 2, x1 = (x + 1) * factorTimes2 / 2;
            const int y0 = y * factorTimes2 / 2, y1 = (y + 1) * factorTimes2 / 2;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++n) {
                    const Uint32 p = in[sy * (s->pitch / 4) + sx];
                    sum[0] += (p >> 16) & 255;
                    sum[1] += (p >> 8) & 255;
                    sum[2] += p & 255;
                }
            static_cast<Uint32*>(out->pixels)[y * (out->pitch / 4) + x] =
                0xff000000u | (Uint32(sum[0] / n) << 16) | (Uint32(sum[1] / n) << 8) | Uint32(sum[2] / n);
        }
    return out;
}

class DeviceScaleTest : public GameSceneTest {
protected:
    // The first level as the player first sees it, drawn into an output of w x h pixels.
    SDL_Surface* TableView(int w, int h) {
        auto display = Display::OpenOffscreen(w, h);
        EXPECT_NE(display, nullptr);
        if (!display) return nullptr;
        RenderPipeline::RenderFrame(*display);
        SDL_Surface* frame = ScreenCapture::ReadRenderer(display->renderer());
        std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
        ScreenCapture::SaveRendererToPng(display->renderer(), std::string(BILLIARDS_SCREENSHOT_DIR) + "/table_" +
                                                                   std::to_string(w) + "x" + std::to_string(h) + ".png");
        TextRunCache::ForgetRenderer(display->renderer());
        return frame;
    }
};

}  // namespace

TEST_F(DeviceScaleTest, TheTableViewIsOnePictureAtEveryOutputSize) {
    // The balls' turned decals come from the engine generator: seeded, the picture is the same
    // whichever tests ran before.
    Random::InitState(1);
    GlobalValue::SetCurLevelID("1");
    scene()->StartGame();
    Frame();
    ASSERT_TRUE(Billiard::GameManager::Instance()->IsRunning);
    SDL_Surface* reference = TableView(1280, 720);
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(reference->w, 1280);
    struct Case {
        int w, h, factorTimes2;
    } cases[] = {{1920, 1080, 3}, {2560, 1440, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        SDL_Surface* frame = TableView(c.w, c.h);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->w, c.w) << "drawn at the output's pixels";
        SDL_Surface* small = Shrink(frame, c.factorTimes2);
        ASSERT_EQ(small->w, 1280);
        // Brought back to the canvas size, it is the reference: nothing moved or changed size.
        long total = 0;
        int off = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                const Uint32 a = static_cast<Uint32*>(small->pixels)[y * (small->pitch / 4) + x];
                const Uint32 b = static_cast<Uint32*>(reference->pixels)[y * (reference->pitch / 4) + x];
                int d = 0;
                for (int k = 0; k < 24; k += 8) d = std::max(d, std::abs(int((a >> k) & 255) - int((b >> k) & 255)));
                total += d;
                if (d > 48) ++off;
            }
        EXPECT_LT(total / (1280.0 * 720.0), 4.0);
        EXPECT_LT(off, 1280 * 720 / 100);
        SDL_FreeSurface(small);
        SDL_FreeSurface(frame);
    }
    SDL_FreeSurface(reference);
}
