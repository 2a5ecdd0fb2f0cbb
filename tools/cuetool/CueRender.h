#pragma once

#include <string>

namespace cuetool {

// The ten shipped cues side by side on the cloth; a small view size shows their butts close up.
bool RenderCues(const std::string& png, float orthographicSize);

}  // namespace cuetool
