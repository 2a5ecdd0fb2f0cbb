/*
 * Defines the JSON conversions; an offer nests two ItemData objects.
 */
#include "framework/config/ItemData.h"

#include "engine/storage/Json.h"

JSON_FIELDS_DEFINE(ItemData, item, count)
JSON_FIELDS_DEFINE(ItemDataExten, item, price)
