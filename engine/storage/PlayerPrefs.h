#pragma once
#include <string>
#include <string_view>

// The preference store: a few integers and strings kept in "prefs.json" in the data folder.
// Loaded on first use; changes stay in memory until Save. An unreadable file is logged,
// moved aside as "prefs.corrupt" and read as empty.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store atomically; false (logged) when it cannot.
    static bool Save();

    static std::string FilePath();
};
