#pragma once

#include <cstdint>
#include <cstring>

#include "physics/solver/BallEvent.h"

namespace Billiard {

// FNV-1a over an ordered event log (type, agents, time bits): two runs that agree on it resolved
// the same events in the same order at the same single-precision times.
struct EventLogHash {
    std::uint64_t value = 1469598103934665603ull;

    void Add(const BallEvent& e) {
        std::uint32_t timeBits;
        std::memcpy(&timeBits, &e.time, sizeof timeBits);
        const std::uint32_t words[4] = {static_cast<std::uint32_t>(e.eventType),
                                        static_cast<std::uint32_t>(e.agents[0]),
                                        static_cast<std::uint32_t>(e.agents[1]), timeBits};
        for (std::uint32_t word : words) {
            for (int byte = 0; byte < 4; ++byte) {
                value ^= (word >> (8 * byte)) & 0xffu;
                value *= 1099511628211ull;
            }
        }
    }
};

}  // namespace Billiard
