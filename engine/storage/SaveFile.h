#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"

// The save-file package: one file per key in the data folder ("<key>.sav"), each holding
// one JSON value, sealed by SaveCipher while encryption is on and bound to its key (a file
// copied over another key's does not open). Writes are atomic.
//
// A file that cannot be decoded (tampered, truncated, wrong password, bad JSON, or JSON
// that does not fit the requested type) is logged, moved aside as "<key>.corrupt" (a newer
// one replaces an older one) and reads as missing, so its holder starts from its default.
//
// Keys are names, not paths: letters, digits, '_' and '-'. Other keys are refused (logged).
class SaveFile {
public:
    // While on, writes are sealed and only sealed files are accepted.
    static void SetEncrypt(bool on);
    static bool encrypt();
    // Never logged. Sealed files cannot be read or written without it.
    static void SetPassword(std::string password);

    static bool Write(std::string_view key, const nlohmann::json& value);
    static std::optional<nlohmann::json> Read(std::string_view key);

    template <class T>
    static bool Save(std::string_view key, const T& value) {
        return Write(key, nlohmann::json(value));
    }

    template <class T>
    static std::optional<T> Load(std::string_view key) {
        std::optional<nlohmann::json> json = Read(key);
        if (!json) return std::nullopt;
        try {
            return json->template get<T>();
        } catch (const nlohmann::json::exception& e) {
            MoveAside(key, std::string("does not fit its record: ") + e.what());
            return std::nullopt;
        }
    }

    static bool Exists(std::string_view key);
    static bool Delete(std::string_view key);
    // Removes every save file (and leftover temp files of interrupted writes) from the
    // data folder; preferences, corrupt copies and other files stay.
    static void DeleteAll();

    static std::string PathFor(std::string_view key);
    static std::string CorruptPathFor(std::string_view key);
    static bool IsValidKey(std::string_view key);

    // Logs why the key's file is unreadable and moves it to CorruptPathFor(key).
    static void MoveAside(std::string_view key, std::string_view reason);
};
