#pragma once
#include "framework/extensions/EnumText.h"

// The interface languages, alphabetical; the numbers are saved in the language record and the
// names pick the per-language assets.
NAMED_ENUM(LanguageType,
    Arabic = 0,
    ChineseSimplified = 1,
    ChineseTraditional = 2,
    English = 3,
    French = 4,
    German = 5,
    Indonesian = 6,
    Japanese = 7,
    Korean = 8,
    Portuguese = 9,
    Russian = 10,
    Spanish = 11,
    Thai = 12,
    Turkish = 13,
    Vietnamese = 14);
