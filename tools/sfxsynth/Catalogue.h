// Which recipe makes which clip. Clip names come from the sound section of the tuning asset
// (the recipe is chosen by the field that names the clip, so renaming a clip there can never
// leave it without a sound) and from a few fixed names that code and screen assets use.
#pragma once

#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tools/sfxsynth/Recipes.h"

namespace sfx {

struct ClipJob {
    std::string name;
    std::string source;  // where the name came from, for messages
    Recipe recipe = nullptr;
    int index = 0;
    int count = 1;
};

// Collects every clip to write from the tuning asset's "soundSetting" object plus the fixed
// names. Fails (returns false, `error` set) on a sound field without a recipe, a name claimed
// by two different recipes, or a malformed section.
bool BuildJobs(const nlohmann::json& globalConfig, std::vector<ClipJob>& jobs, std::string& error);

}  // namespace sfx
