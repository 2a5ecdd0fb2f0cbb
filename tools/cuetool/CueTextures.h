#pragma once

#include <string>

#include "tools/cuetool/CueDesigns.h"

namespace cuetool {

// Paints every cue's textures as PNG files into `folder`: "<cue>_Shaft", "<cue>_Forearm",
// "<cue>_Wrap", "<cue>_Sleeve", and the shared "Shadow" and "Glow". Textures wrap round the
// cylinder in u (0.25 faces up) and run from the tip end (v 0) to the butt end (v 1).
bool WriteTextures(const std::string& folder);

}  // namespace cuetool
