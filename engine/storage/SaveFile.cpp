/*
 * Stores each record as one file in the data folder, named after its key and holding either JSON
 * text or its sealed form. Write turns the value into bytes, seals them if encryption is on and
 * replaces the file atomically; Read takes the reverse path and moves a file aside when its
 * content is rejected. Both follow the process-wide settings, so SetEncrypt and SetPassword belong
 * before the first access: a sealed file does not open without the password, and a plain one is
 * refused while encryption is on.
 */
#include "engine/storage/SaveFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveCipher.h"

namespace {

constexpr std::string_view kExtension = ".sav";
constexpr std::string_view kCorruptExtension = ".corrupt";

// `encrypt` decides how Write stores records and whether Read accepts plain ones. `password` also
// serves to open sealed files while `encrypt` is off.
struct Settings {
    bool encrypt = false;
    std::string password;
    // Record files with a folder standing in their place, already reported once.
    std::set<std::string> blockedByFolder;
};

Settings& State() {
    static Settings s;
    return s;
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// The logging form of IsValidKey; Exists calls the plain one and so answers false without a log
// line.
bool CheckKey(std::string_view key) {
    if (SaveFile::IsValidKey(key)) return true;
    Debug::LogError("Save key " + Quoted(key) + " is not a plain name; refused");
    return false;
}

}  // namespace

void SaveFile::SetEncrypt(bool on) { State().encrypt = on; }
bool SaveFile::encrypt() { return State().encrypt; }
void SaveFile::SetPassword(std::string password) { State().password = std::move(password); }

// Without dots and slashes a key such as "../x" cannot lead out of the data folder, and a key
// cannot contain the extension, which DeleteAll relies on when it splits file names.
bool SaveFile::IsValidKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can have for non-ASCII
        // bytes.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// Empty without a data folder, so nothing lands in the working directory by accident.
std::string SaveFile::PathFor(std::string_view key) {
    const std::string folder = Application::persistentDataPath();
    return folder.empty() ? std::string() : folder + std::string(key) + std::string(kExtension);
}

std::string SaveFile::CorruptPathFor(std::string_view key) {
    const std::string folder = Application::persistentDataPath();
    return folder.empty() ? std::string() : folder + std::string(key) + std::string(kCorruptExtension);
}

// False means nothing was stored. The reason is logged, except for a folder in the way that was
// already reported.
bool SaveFile::Write(std::string_view key, const nlohmann::json& value) {
    if (!CheckKey(key)) return false;
    const Settings& s = State();
    std::string bytes = Json::Dump(value);
    if (s.encrypt) {
        // Refuses instead of falling back to plain text, which Read would reject while encryption
        // is on.
        if (s.password.empty()) {
            Debug::LogError("Save record " + Quoted(key) + " not written: no save password set");
            return false;
        }
        // The key is sealed in as the record name, so Read has to pass the same one to open the
        // file.
        std::optional<std::string> sealed = SaveCipher::Seal(bytes, s.password, key);
        if (!sealed) return false;
        bytes = std::move(*sealed);
    }
    const std::string path = PathFor(key);
    std::error_code ec;
    // A rename cannot put a file in place of a folder, so this predicts the failure of the write
    // below.
    const bool folderInTheWay = !path.empty() && std::filesystem::is_directory(path, ec);
    // Every write would fail the same way until someone removes the folder: say so once.
    if (folderInTheWay && State().blockedByFolder.contains(path)) return false;
    std::string error;
    if (path.empty()) error = "no data folder";
    if (path.empty() || !WriteFileAtomically(path, bytes, error)) {
        std::string line = "Save record " + Quoted(key) + " not written: " + error;
        if (folderInTheWay) {
            State().blockedByFolder.insert(path);
            line += "; a folder stands at " + path + ", so the record cannot be saved until it is removed";
        }
        Debug::LogError(line);
        return false;
    }
    // The write got through, so no folder is in the way any more; one that turns up later is
    // reported afresh.
    State().blockedByFolder.erase(path);
    if (!error.empty()) Debug::LogWarning("Save record " + Quoted(key) + ": " + error);
    return true;
}

std::optional<nlohmann::json> SaveFile::Read(std::string_view key) {
    // A record that does not exist is no error and is not logged. Exists asks for a regular file,
    // so a folder in its place counts as absent too.
    if (!CheckKey(key) || !Exists(key)) return std::nullopt;
    const Settings& s = State();
    std::optional<std::string> bytes = ReadWholeFile(PathFor(key));
    if (!bytes) {
        Debug::LogError("Save record " + Quoted(key) + " cannot be read from disk");
        return std::nullopt;
    }
    std::string text;
    bool legacy = false;
    if (SaveCipher::IsSealed(*bytes)) {
        if (s.password.empty()) {
            // Not the file's fault: leave it where it is for a run that has the password.
            Debug::LogError("Save record " + Quoted(key) + " is encoded and no save password is set");
            return std::nullopt;
        }
        const SaveCipher::Failure failure = SaveCipher::Open(*bytes, s.password, key, text, &legacy);
        if (failure != SaveCipher::Failure::None) {
            MoveAside(key, SaveCipher::Describe(failure));
            return std::nullopt;
        }
    } else if (s.encrypt) {
        // Even valid JSON is refused here, so records written before encryption was switched on
        // are not loaded.
        MoveAside(key, "not encoded");
        return std::nullopt;
    } else {
        text = std::move(*bytes);
    }
    std::string error;
    std::optional<nlohmann::json> value = Json::Parse(text, &error);
    // Also reached by sealed files: opening proves only that the bytes are unchanged, not that
    // they are JSON within the limits of Parse.
    if (!value) MoveAside(key, error);
    // A file of the format that named no record is rewritten at once, bound to its key.
    if (value && legacy && Write(key, *value))
        Debug::Log("Save record " + Quoted(key) + " rewritten in the current format");
    // The value is returned even if rewriting an old file failed; that file is then still in place
    // and the next Read tries again.
    return value;
}

bool SaveFile::Exists(std::string_view key) {
    if (!IsValidKey(key)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(PathFor(key), ec);
}

bool SaveFile::Delete(std::string_view key) {
    if (!CheckKey(key)) return false;
    std::error_code ec;
    // False also when there was no such file.
    return std::filesystem::remove(PathFor(key), ec);
}

void SaveFile::DeleteAll() {
    const std::string folder = Application::persistentDataPath();
    if (folder.empty()) return;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Searches inside the name because temp files carry more after the extension:
        // "slot1.sav.tmp-a1B2c3" splits into key "slot1" and rest ".tmp-a1B2c3" and is removed.
        // "slot1.sav.bak" stays because of its rest, and "slot1.corrupt" and "prefs.json" because
        // they lack the extension.
        const size_t dot = name.find(kExtension);
        if (dot == std::string::npos || !IsValidKey(name.substr(0, dot))) continue;
        const std::string_view rest = std::string_view(name).substr(dot + kExtension.size());
        if (rest.empty() || rest.starts_with(kAtomicTempMarker)) {
            std::error_code removeError;
            std::filesystem::remove(entry.path(), removeError);
        }
    }
}

// Expects a key that was already checked, as Read does. Once the rename succeeds the record counts
// as absent, so later reads return nullopt without logging again. An older aside file of the same
// key is replaced.
void SaveFile::MoveAside(std::string_view key, std::string_view reason) {
    std::error_code ec;
    std::filesystem::rename(PathFor(key), CorruptPathFor(key), ec);
    std::string line = "Save record " + Quoted(key) + " is unreadable (" + std::string(reason) + ")";
    if (ec) line += "; could not move it aside: " + ec.message();
    else line += "; moved aside as " + std::string(key) + std::string(kCorruptExtension);
    Debug::LogError(line);
}
