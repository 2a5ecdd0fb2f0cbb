#pragma once
#include <filesystem>

namespace uikit {

// The digit sprites "0" to "9" and the signs "plus", "times" and "slash", as PNG files in `out`.
bool WriteDigits(const std::filesystem::path& out);

}  // namespace uikit
