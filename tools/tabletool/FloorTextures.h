#pragma once

#include <string>

// The floors seen around the table, painted as seamless tiles at build time: two plank floors
// (walnut, oak) and two stone floors (slate, terracotta), muted so the table stands out.
namespace tabletool {

// Writes "Floor_Walnut.png", "Floor_Slate.png", "Floor_Oak.png" and "Floor_Terracotta.png" into
// `folder`; false (and a log line) on failure.
bool WriteFloorTextures(const std::string& folder);

}  // namespace tabletool
