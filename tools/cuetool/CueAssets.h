#pragma once

#include <string>

namespace cuetool {

// The cue prefabs, their materials and the shared part meshes (resources/PoolCues).
bool WriteAssets(const std::string& folder);

}  // namespace cuetool
