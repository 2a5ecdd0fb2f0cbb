/*
 * Checks that TextureCache hands out textures fitted to the scale a sprite is shown at.
 * Painter-made sprites are repainted at a few fixed scales, while surface-made ones are only ever
 * halved. The fixture pairs an SDL software renderer with a 64 x 64 surface, so a test can draw a
 * texture and then read the resulting pixels straight from memory.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

// A software renderer into a small surface, for uploads.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // Order matters: the cache lets go of this renderer while it still exists, and the surface
        // goes last because the renderer draws into it.
        TextureCache::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    static int WidthOf(SDL_Texture* t) {
        int w = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    }
    static SDL_Surface* Solid(int w, int h, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        return s;
    }
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace

TEST_F(TextureCacheTest, PaintedSheetsArePaintedAtTheSizeTheyAreShown) {
    std::vector<float> painted;
    auto sprite = Sprite::FromPainter([&](float scale) {
        painted.push_back(scale);
        return Solid(static_cast<int>(40 * scale), static_cast<int>(20 * scale), 0xff3366ff);
    });
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width(), 40) << "the sprite keeps the size of its first painting";
    struct Case {
        float shown;
        int width;  // of the texture made
    } cases[] = {{1.0f, 40}, {1.5f, 60}, {1.3f, 60}, {2.0f, 80}, {0.4f, 20}, {9.0f, 160}};
    // A shown scale goes up to the next painted one: 1.3 gets the 1.5 painting, 40 * 1.5 = 60
    // wide. Large scales stop at 4, so 9 yields 160.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SDL_Texture* t = TextureCache::Get(renderer, *sprite, c.shown);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(WidthOf(t), c.width);
    }
    // Each size is painted once: 1 (the sprite itself), 1.5, 2, 0.5 and 4.
    EXPECT_EQ(painted, (std::vector<float>{1.0f, 1.5f, 2.0f, 0.5f, 4.0f}));
    // 1.45 also rounds up to 1.5, so both calls must return the very same texture.
    EXPECT_EQ(TextureCache::Get(renderer, *sprite, 1.5f), TextureCache::Get(renderer, *sprite, 1.45f));
}

TEST_F(TextureCacheTest, SheetsShownSmallAreHalvedWithoutDarkFringes) {
    // Opaque red in the top-left pixel of each 2 x 2 block, clear black elsewhere.
    SDL_Surface* s = Solid(64, 32, 0x00000000);
    // The pitch is in bytes, and dividing by 4 turns it into a row step in 32-bit pixels.
    for (int y = 0; y < 32; y += 2)
        for (int x = 0; x < 64; x += 2) static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = 0xffff0000;
    auto sprite = Sprite::FromSurface(s);
    EXPECT_EQ(WidthOf(TextureCache::Get(renderer, *sprite, 1.0f)), 64);
    EXPECT_EQ(WidthOf(TextureCache::Get(renderer, *sprite, 2.0f)), 64) << "a picture cannot be made finer";
    EXPECT_EQ(WidthOf(TextureCache::Get(renderer, *sprite, 0.5f)), 32);
    // At 0.3 the sheet is 19.2 wide on screen, and 32 is less than twice that. At 0.2 it is 12.8,
    // where 32 would be 2.5 times too wide, so the 16 copy is used.
    SDL_Texture* quarter = TextureCache::Get(renderer, *sprite, 0.3f);
    EXPECT_EQ(WidthOf(quarter), 32) << "never shrunk more than twofold by sampling";
    EXPECT_EQ(WidthOf(TextureCache::Get(renderer, *sprite, 0.2f)), 16);
    // Drawn unscaled, the half-size copy shows red at a quarter alpha, not a darkened red.
    SDL_Texture* half = TextureCache::Get(renderer, *sprite, 0.5f);
    // Without blending, the texture's own alpha lands in the target instead of being mixed with
    // what was there.
    SDL_SetTextureBlendMode(half, SDL_BLENDMODE_NONE);
    const SDL_Rect src{0, 0, 8, 8};
    SDL_RenderCopy(renderer, half, &src, &src);
    // SDL may queue draw calls, so they are flushed before the surface is read.
    SDL_RenderFlush(renderer);
    const Uint32 p = static_cast<Uint32*>(target->pixels)[3 * (target->pitch / 4) + 3];
    EXPECT_EQ((p >> 16) & 255, 255u);
    EXPECT_EQ(p & 0xffff, 0u);
    // One opaque pixel in four gives 255 / 4 = 63.75, with a step of rounding allowed. Averaging
    // colour without weighting it by alpha would also have cut red to about 64.
    EXPECT_NEAR(static_cast<int>(p >> 24), 64, 1);
}
