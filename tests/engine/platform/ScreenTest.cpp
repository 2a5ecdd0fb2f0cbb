/*
 * Checks that the screen size follows the attached SDL window, including later resizes, and falls
 * back to 1280 x 720 when none is attached.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/Screen.h"

namespace {

TEST(ScreenTest, ReadsTheAttachedWindowElseTheDesignSize) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("screen", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Screen::SetWindow(window);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    SDL_SetWindowSize(window, 1024, 500);
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_EQ(Screen::height(), 500);

    // Detach before destroying, so Screen is not left holding a dead window pointer.
    Screen::SetWindow(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(Screen::width(), 1280);
}

}  // namespace
