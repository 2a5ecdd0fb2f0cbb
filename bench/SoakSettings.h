#pragma once
// How long the soaks run and from which seeds, shared by the solver's and the registry's soaks.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace BenchSoak {

// BILLIARDS_SOAK_SEEDS (comma-separated), else three fixed ones.
inline std::vector<std::uint64_t> Seeds() {
    std::vector<std::uint64_t> seeds;
    if (const char* env = std::getenv("BILLIARDS_SOAK_SEEDS")) {
        std::stringstream list(env);
        for (std::string item; std::getline(list, item, ',');) {
            if (!item.empty()) seeds.push_back(std::strtoull(item.c_str(), nullptr, 10));
        }
    }
    if (seeds.empty()) seeds = {1001, 2002, 3003};
    return seeds;
}

// BILLIARDS_SOAK_SHOTS, else the soak's own default.
inline long Shots(long fallback) {
    const char* env = std::getenv("BILLIARDS_SOAK_SHOTS");
    return env ? std::atol(env) : fallback;
}

}  // namespace BenchSoak
