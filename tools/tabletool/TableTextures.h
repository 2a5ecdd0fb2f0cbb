#pragma once

#include <string>

// The table's painted textures, written as PNG files at build time: a felt cloth and a wood
// grain, both near-neutral so each table's materials tint them.
namespace tabletool {

// Writes "Cloth.png" and "Wood.png" into `folder`; false (and a log line) on failure.
bool WriteTextures(const std::string& folder);

}  // namespace tabletool
