#pragma once
#include <nlohmann/json.hpp>

// The A/B switch asset "Configs/ABTestConfig": -1 off, 0 default, 1 variant B.
struct ABTestConfig {
    int testAB = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ABTestConfig, testAB)
