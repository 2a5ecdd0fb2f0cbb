#pragma once

#include <string>

class GameObject;

namespace tabletool {

// Draws a copy of the table seen from the table camera (top-down, framed to fit) into a PNG of
// the design canvas size. False (and a log line) when nothing could be drawn or written.
bool RenderTable(GameObject& table, const std::string& png);

}  // namespace tabletool
