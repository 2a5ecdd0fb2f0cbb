/*
 * Folds the level table, then each level file's name and bytes, into one running 64-bit hash. A
 * file that fails to open ends the digest with an empty string, not a partial hash.
 */
#include "tools/levelbot/LevelDigest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace levelbot {

namespace {

void Mix(uint64_t& h, const std::string& bytes) {
    for (unsigned char c : bytes) {
        // XOR comes before the multiply, as FNV-1a requires; the unsigned byte keeps values above
        // 127 from sign-extending into the high bits.
        h ^= c;
        h *= 1099511628211ull;
    }
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

std::string LevelDigest(const std::string& resourceRoot) {
    const std::filesystem::path root(resourceRoot);
    uint64_t h = 14695981039346656037ull;
    std::string bytes;
    if (!ReadFile(root / "Configs/ExcelExport/LevelConfigs.json", bytes)) return {};
    Mix(h, bytes);
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / "Levels", ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".json") names.push_back(name);
    }
    // Directory order is unspecified and the hash depends on order, so sorting makes equal folders
    // give equal digests.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (!ReadFile(root / "Levels" / name, bytes)) return {};
        Mix(h, name);
        Mix(h, bytes);
    }
    // 16 digits plus the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

}  // namespace levelbot
