#pragma once
#include <string_view>

// The build's save password (the CMake setting BILLIARDS_SAVE_PASSWORD). Never log it.
std::string_view SavePassword();
