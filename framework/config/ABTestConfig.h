#pragma once
#include "engine/storage/JsonFields.h"

// The A/B switch asset "Configs/ABTestConfig": -1 off, 0 default, 1 variant B.
struct ABTestConfig {
    int testAB = 0;
};
JSON_FIELDS_DECLARE(ABTestConfig);
