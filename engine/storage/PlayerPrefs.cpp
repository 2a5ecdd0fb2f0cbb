/*
 * Keeps preferences as one JSON object in memory, tied to the path it was loaded from. Reads and
 * changes go through Values, which loads again when the path differs from the remembered one;
 * changes not saved by then are dropped. Setters and deletes touch memory only, and Save writes
 * the whole object at once.
 */
#include "engine/storage/PlayerPrefs.h"

#include <climits>
#include <filesystem>
#include <system_error>

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"

namespace {

struct Store {
    std::string loadedFrom;  // the file the values belong to
    nlohmann::json values = nlohmann::json::object();
};

Store& State() {
    static Store s;
    return s;
}

nlohmann::json LoadFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return nlohmann::json::object();
    std::optional<std::string> bytes = ReadWholeFile(path);
    // Stands as the reason when the bytes cannot be read; Parse overwrites it when it rejects the
    // text.
    std::string why = "cannot be read";
    std::optional<nlohmann::json> parsed = bytes ? Json::Parse(*bytes, &why) : std::nullopt;
    if (parsed && parsed->is_object()) return std::move(*parsed);
    if (parsed) why = "not a JSON object";
    const std::string aside = std::filesystem::path(path).replace_extension(".corrupt").string();
    // An earlier file of that name is replaced, so only the latest unreadable one is kept.
    std::filesystem::rename(path, aside, ec);
    Debug::LogError("Preferences file is unreadable (" + why + "); " +
                    (ec ? "could not move it aside: " + ec.message() : "moved aside as " + aside));
    return nlohmann::json::object();
}

// The data folder can change (tests point it elsewhere); values follow their file.
nlohmann::json& Values() {
    Store& s = State();
    const std::string path = PlayerPrefs::FilePath();
    // Without a data folder both paths are empty from the start, so nothing is loaded and the
    // initial empty object serves, in memory only.
    if (s.loadedFrom != path) {
        s.values = LoadFile(path);
        s.loadedFrom = path;
    }
    return s.values;
}

}  // namespace

std::string PlayerPrefs::FilePath() {
    const std::string folder = Application::persistentDataPath();
    return folder.empty() ? std::string() : folder + "prefs.json";
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json& values = Values();
    auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    // Taken as 64 bits first, so that a stored 3000000000 is seen to be out of range and gives the
    // default instead of a wrapped int.
    const auto v = it->get<long long>();
    if (v < INT_MIN || v > INT_MAX) return defaultValue;
    return static_cast<int>(v);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json& values = Values();
    auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Values()[std::string(key)] = std::string(value);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Values().contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Values().erase(std::string(key)); }

// The file keeps its old content until Save.
void PlayerPrefs::DeleteAll() { Values() = nlohmann::json::object(); }

bool PlayerPrefs::Save() {
    const std::string text = Json::Dump(Values());
    const std::string path = FilePath();
    // Logged as it stands only when the path is empty; a failed write puts its own reason here.
    std::string error = "no data folder";
    if (path.empty() || !WriteFileAtomically(path, text, error)) {
        Debug::LogError("Preferences not saved: " + error);
        return false;
    }
    return true;
}
