/*
 * Defines the JSON conversion of ABTestConfig, apart from its plain header.
 */
#include "framework/config/ABTestConfig.h"

#include "engine/storage/Json.h"

JSON_FIELDS_DEFINE(ABTestConfig, testAB)
