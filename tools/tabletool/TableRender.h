#pragma once

#include <string>

class GameObject;

namespace tabletool {

class AssetStore;

// Draws a copy of the table seen from the table camera (top-down, framed to fit) into a PNG of
// the design canvas size. False (and a log line) when nothing could be drawn or written.
bool RenderTable(GameObject& table, const std::string& png);

// Renders the six views from the table's GenerateStaticCubemap point into "<path>/Cubemap.png"
// (six square faces in a row) and stores that image in the component. False (and a log line)
// without the component and its point, or when the image cannot be made.
bool GenerateStaticCubemap(GameObject& table, AssetStore& store, const std::string& path);

}  // namespace tabletool
