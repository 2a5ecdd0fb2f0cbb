/*
 * Paints two greyish tiles in memory and saves them as PNG files. WriteTextures makes the folder,
 * then hands Paint one shading function for the cloth and one for the wood. Each mixes Noise and
 * Hash into a brightness k per pixel, and the fixed seeds give the same image on every run.
 */
#include "tools/tabletool/TableTextures.h"

#include <cmath>
#include <filesystem>

#include "tools/tabletool/TexturePaint.h"

namespace tabletool {

bool WriteTextures(const std::string& folder) {
    // The error code overload does not throw; a folder that could not be made shows up when Paint
    // fails to save.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Felt: fine fibre speckle over soft blotches, close to white.
    const bool cloth = Paint(folder + "/Cloth.png", 512, 256, [](int x, int y, float* rgb) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float blotch = Noise(fx / 32, fy / 32, 16, 3) * 0.6f + Noise(fx / 12, fy / 12, 43, 5) * 0.4f;
        const float fibre = Hash(x, y, 11) * 0.6f + Hash(x / 2, y / 2, 12) * 0.4f;
        // Blotch and fibre both stay below 1, so k runs from 0.86 to just under 1.
        const float k = 0.86f + 0.07f * blotch + 0.07f * fibre;
        rgb[0] = rgb[1] = rgb[2] = k;
    });
    // Wood: grain lines running along u, bent by slow noise, with a few darker streaks.
    const bool wood = Paint(folder + "/Wood.png", 512, 64, [](int x, int y, float* rgb) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float bend = Noise(fx / 128, fy / 16, 4, 21) * 3.0f;
        // The sine turns 0.55 radians per row, one grain line about every 11 rows, while the noise
        // shifts its phase.
        const float grain = 0.5f + 0.5f * std::sin((fy + bend) * 0.55f + Noise(fx / 32, fy / 8, 16, 22) * 1.2f);
        const float streak = Noise(fx / 64, fy / 2, 8, 23);
        const float k = 0.74f + 0.16f * grain * grain * grain + 0.08f * streak + 0.03f * Hash(x, y, 24);
        rgb[0] = k;
        rgb[1] = k * 0.93f;
        rgb[2] = k * 0.86f;
    });
    // Both files are attempted before the results are joined.
    return cloth && wood;
}

}  // namespace tabletool
