/*
 * Finds resource files under one root folder and keeps loaded assets in a process-wide cache keyed
 * by type and path. Resources::Load asks Cached first, then FindFile, and hands a successful
 * result to Store; a failed load is not stored, so the next request tries the file again. All of
 * it shares one unlocked State, so calls must not overlap across threads.
 */
#include "engine/assets/Resources.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"

#ifndef BILLIARDS_RESOURCE_BUILD_DIR
#define BILLIARDS_RESOURCE_BUILD_DIR ""
#endif

namespace {

// The asset is type-erased, but shared_ptr<void> still runs the deleter of the original type. The
// type_index in the key is what makes the cast back in Load valid.
struct Entry {
    std::shared_ptr<void> asset;
    std::function<bool()> alive;
    // An empty alive function means the asset cannot die early, so such an entry is never dead.
    bool Dead() const { return alive && !alive(); }
};

struct State {
    std::string overrideRoot;
    // Unset until the first rootPath() call, and again after SetRootPath.
    std::optional<std::string> root;
    std::map<std::pair<std::type_index, std::string>, Entry, std::less<>> cache;
};

// Never destroyed: cached prefab templates must not be torn down after the engine at exit.
State& S() {
    static State* s = new State;
    return *s;
}

// The error_code overload turns a failed lookup into false instead of an exception.
bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// SDL's base path ends in a separator, so callers append a name directly. The string is SDL's
// allocation and is copied before SDL_free; when SDL has no path the result is empty.
const std::string& ExecutableFolder() {
    static const std::string folder = [] {
        char* base = SDL_GetBasePath();
        if (!base) return std::string();
        std::string path(base);
        SDL_free(base);
        return path;
    }();
    return folder;
}

// The default root and where it came from, for messages.
std::pair<std::string, std::string_view> DefaultRoot() {
    if (const char* env = std::getenv("BILLIARDS_RESOURCES"); env && *env) return {env, "BILLIARDS_RESOURCES"};
    if (std::string beside = ExecutableFolder() + "resources"; IsDirectory(beside)) return {beside, "next to the program"};
    return {BILLIARDS_RESOURCE_BUILD_DIR, "the build"};
}

std::string ChooseRoot() {
    State& s = S();
    if (!s.overrideRoot.empty()) return s.overrideRoot;
    return DefaultRoot().first;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// Compares whole path components, so "a..b/c" passes while "a/../b" is refused.
bool Resources::IsInsideRoot(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::string Resources::DefaultRootPath() { return DefaultRoot().first; }

bool Resources::CheckRoot(std::string& why) {
    const std::string& root = rootPath();
    const std::string_view origin = S().overrideRoot.empty() ? DefaultRoot().second : "SetRootPath";
    const std::string named = "the resource folder \"" + root + "\" (from " + std::string(origin) + ")";
    std::error_code ec;
    if (!IsDirectory(root)) {
        why = named + " does not exist";
        return false;
    }
    // On failure the iterator constructor sets ec and yields the end iterator, so unreadable and
    // empty folders both land here and ec tells them apart.
    if (std::filesystem::directory_iterator(root, ec) == std::filesystem::directory_iterator()) {
        why = named + (ec ? " cannot be read: " + ec.message() : " is empty");
        return false;
    }
    return true;
}

const std::string& Resources::rootPath() {
    State& s = S();
    if (!s.root) {
        // FindFile adds its own slash, so trailing ones go: "data//" becomes "data". The size
        // check keeps a bare "/" intact.
        std::string root = ChooseRoot();
        while (root.size() > 1 && root.back() == '/') root.pop_back();
        s.root = std::move(root);
    }
    return *s.root;
}

// Assets that callers still hold survive the clear; only the cache's references go.
void Resources::SetRootPath(std::string path) {
    State& s = S();
    s.overrideRoot = std::move(path);
    s.root.reset();
    s.cache.clear();
}

// The first pass takes a path that already carries an extension; the second appends each in turn,
// so earlier extensions win. With ".scene.json", both "Scenes/A" and "Scenes/A.scene.json" find
// the same file.
std::string Resources::FindFile(std::string_view path, std::span<const std::string_view> extensions) {
    if (!IsInsideRoot(path)) {
        Debug::LogError("Resource path \"" + std::string(path) + "\" is not inside the resource folder");
        return std::string();
    }
    const std::string base = rootPath() + "/" + std::string(path);
    for (std::string_view ext : extensions) {
        if (path.ends_with(ext) && IsFile(base)) return base;
    }
    for (std::string_view ext : extensions) {
        if (std::string candidate = base + std::string(ext); IsFile(candidate)) return candidate;
    }
    return std::string();
}

int Resources::UnloadUnusedAssets() {
    auto& cache = S().cache;
    int dropped = 0;
    for (bool again = true; again;) {
        again = false;
        for (auto it = cache.begin(); it != cache.end();) {
            // A count of one is the cache's own reference. Dead entries go even while others hold
            // them.
            if (it->second.asset.use_count() == 1 || it->second.Dead()) {
                it = cache.erase(it);  // may release assets it held: go round again
                ++dropped;
                // If a sheet sorts before the atlas holding it, the first pass sees the sheet at
                // count two and drops only the atlas; the second pass drops the sheet, and a third
                // finds nothing and ends the loop.
                again = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

int Resources::cachedCount() { return static_cast<int>(S().cache.size()); }

void Resources::ReportMalformed(std::string_view path, std::string_view why) {
    Debug::LogError("Resource \"" + std::string(path) + "\" is malformed: " + std::string(why));
}

std::optional<nlohmann::json> Resources::ReadJsonFile(const std::string& file, std::string& error) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    return Json::Parse(*text, &error);
}

std::shared_ptr<void> Resources::Cached(std::type_index type, std::string_view path) {
    auto& cache = S().cache;
    auto it = cache.find(std::pair{type, std::string(path)});
    if (it == cache.end()) return nullptr;
    // Reported as a miss, so Load reads the file again and stores a live asset.
    if (it->second.Dead()) {
        cache.erase(it);
        return nullptr;
    }
    return it->second.asset;
}

void Resources::Store(std::type_index type, std::string_view path, std::shared_ptr<void> asset,
                      std::function<bool()> alive) {
    S().cache[{type, std::string(path)}] = Entry{std::move(asset), std::move(alive)};
}
