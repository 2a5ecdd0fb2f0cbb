#pragma once
// Writing the JSON assets the asset tools produce.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace toolfiles {

// Prefabs and materials indented like the table assets; meshes on one line. The folder is made
// when missing; false (logged) when the file cannot be written.
inline bool WriteJson(const std::string& file, const nlohmann::json& j, bool indent = true) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::ofstream out(file);
    out << (indent ? j.dump(1) : j.dump()) << "\n";
    if (!out) {
        Debug::LogError("Cannot write " + file);
        return false;
    }
    return true;
}

}  // namespace toolfiles
