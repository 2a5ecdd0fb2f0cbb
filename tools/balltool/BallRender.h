#pragma once

#include <string>

namespace balltool {

// A picture of the sixteen ball prefabs as they ship, on the table "Tables/<table>": the
// numbered balls in a rack, a second row of them lying loose, the cue ball at the head spot,
// each run through its first frames so that it has started and its shadow is placed.
bool RenderBalls(const std::string& table, const std::string& png);

}  // namespace balltool
