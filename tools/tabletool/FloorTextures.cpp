#include "tools/tabletool/FloorTextures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/tabletool/TexturePaint.h"

namespace tabletool {

namespace {

constexpr int kSize = 256;  // one tile: a square world unit of floor

struct Rgb {
    float r, g, b;
};

// Planks running along x, kPlankRows to a tile, each row cut into staggered boards of its own tone.
void Planks(int x, int y, float* rgb, Rgb base, int seed) {
    constexpr int kPlankRows = 8, kBoards = 2;
    const int rowHeight = kSize / kPlankRows;
    const int row = y / rowHeight;
    const int boardLength = kSize / kBoards;
    const int shifted = (x + row * boardLength * 5 / 8) % kSize;
    const int board = shifted / boardLength;
    const float tone = 0.82f + 0.3f * Hash(board, row, seed);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float bend = Noise(fx / 64, fy / 16, kSize / 64, seed + 1) * 2.5f;
    const float grain = 0.5f + 0.5f * std::sin((fy + bend + 7.0f * board) * 0.9f + Noise(fx / 16, fy / 8, kSize / 16, seed + 2));
    const float fleck = Hash(x, y, seed + 3) * 0.05f;
    float k = tone * (0.86f + 0.12f * grain * grain + fleck);
    // The dark seams between rows and at the board ends, a pixel or two wide.
    const int inRow = y % rowHeight, inBoard = shifted % boardLength;
    if (inRow == 0 || inBoard == 0) k *= 0.45f;
    else if (inRow == 1 || inBoard == 1) k *= 0.8f;
    rgb[0] = base.r * k;
    rgb[1] = base.g * k;
    rgb[2] = base.b * k;
}

// Square stones `tiles` to a side with grout between them, mottled, each stone a little different.
void Stones(int x, int y, float* rgb, Rgb base, Rgb grout, int tiles, int seed) {
    const int cell = kSize / tiles;
    const int cx = x / cell, cy = y / cell, ix = x % cell, iy = y % cell;
    const int edge = std::min(std::min(ix, cell - 1 - ix), std::min(iy, cell - 1 - iy));
    if (edge < 2) {
        const float k = 0.9f + 0.1f * Hash(x, y, seed);
        rgb[0] = grout.r * k;
        rgb[1] = grout.g * k;
        rgb[2] = grout.b * k;
        return;
    }
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float tone = 0.85f + 0.25f * Hash(cx, cy, seed + 1);
    const float mottle = Noise(fx / 16, fy / 16, kSize / 16, seed + 2) * 0.6f + Noise(fx / 6, fy / 6, 43, seed + 3) * 0.4f;
    // A soft bevel: stones lit from the top left, darker toward the bottom right.
    const float bevel = edge < 5 ? (ix < iy ? 1.06f : 0.9f) : 1.0f;
    const float k = tone * bevel * (0.82f + 0.22f * mottle + 0.04f * Hash(x, y, seed + 4));
    rgb[0] = base.r * k;
    rgb[1] = base.g * k;
    rgb[2] = base.b * k;
}

}  // namespace

bool WriteFloorTextures(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const bool walnut = Paint(folder + "/Floor_Walnut.png", kSize, kSize,
                              [](int x, int y, float* rgb) { Planks(x, y, rgb, {0.33f, 0.21f, 0.13f}, 41); });
    const bool oak = Paint(folder + "/Floor_Oak.png", kSize, kSize,
                           [](int x, int y, float* rgb) { Planks(x, y, rgb, {0.50f, 0.37f, 0.23f}, 53); });
    const bool slate = Paint(folder + "/Floor_Slate.png", kSize, kSize, [](int x, int y, float* rgb) {
        Stones(x, y, rgb, {0.25f, 0.28f, 0.32f}, {0.12f, 0.13f, 0.14f}, 2, 61);
    });
    const bool terracotta = Paint(folder + "/Floor_Terracotta.png", kSize, kSize, [](int x, int y, float* rgb) {
        Stones(x, y, rgb, {0.52f, 0.27f, 0.17f}, {0.28f, 0.24f, 0.20f}, 4, 71);
    });
    return walnut && oak && slate && terracotta;
}

}  // namespace tabletool
