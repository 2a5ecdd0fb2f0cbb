#pragma once

#include <functional>
#include <string>

// The painting helpers of the build-time textures: tiling value noise and a PNG writer.
namespace tabletool {

// Deterministic hash noise in [0, 1).
float Hash(int x, int y, int seed);
// Smooth value noise that wraps every `period` cells, so the textures tile.
float Noise(float x, float y, int period, int seed);
// A w x h opaque PNG whose pixel (x, y) `shade` colours (rgb in [0, 1]); false, logged, on failure.
bool Paint(const std::string& file, int w, int h, const std::function<void(int, int, float*)>& shade);

}  // namespace tabletool
