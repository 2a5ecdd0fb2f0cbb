#pragma once
// Every tool names a table by its asset's name ("ClassicTable"); the asset itself is
// "Tables/<name>". A name is a single plain segment, so a name read from a command line or a
// design file can never lead a tool's reads or writes out of the resource folder.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/log/Debug.h"

namespace toolfiles {

inline bool IsTableName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// "Tables/<name>", or empty (logged, naming where the name came from) for a name that is not one.
inline std::string TablePath(std::string_view name, std::string_view from) {
    if (IsTableName(name)) return "Tables/" + std::string(name);
    Debug::LogError(std::string(from) + ": \"" + std::string(name) +
                    "\" is not a table name (letters, digits, '_' and '-', as in ClassicTable)");
    return std::string();
}

}  // namespace toolfiles
