/*
 * Finds the folder for the program's files, reads the session's language and starts xdg-open for
 * web addresses. The folder override and the ids of started children live in function-local
 * statics that the calls share. OpenURL puts an address through IsOpenableURL before it starts
 * anything, then collects children that have ended before adding a new one.
 */
#include "engine/platform/Application.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log/Debug.h"

extern char** environ;

namespace {

std::string& DataPathOverride() {
    static std::string path;
    return path;
}

std::string WithTrailingSlash(std::string path) {
    // An empty path stays empty, because a lone '/' would name the root folder.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// $XDG_DATA_HOME/billiards/ (or ~/.local/share/billiards/); SDL creates the folder.
std::string SdlPrefPath() {
    char* p = SDL_GetPrefPath("", "billiards");
    if (!p) {
        Debug::LogError(std::string("No data folder: ") + SDL_GetError());
        return std::string();
    }
    // The caller owns SDL's buffer, so the text is copied out before the buffer is freed.
    std::string path(p);
    SDL_free(p);
    return path;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only s is lowered, so prefix has to be lower case already. The cast is needed because
        // tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// Browsers outlive the call; finished launchers are collected on the next call so they
// do not linger as zombies.
std::vector<pid_t>& Launchers() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapFinishedLaunchers() {
    // waitpid gives 0 while a child still runs; its pid (collected) or -1 (error) drops the entry.
    std::erase_if(Launchers(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

std::string Application::persistentDataPath() {
    std::string chosen = DataPathOverride();
    if (chosen.empty()) {
        if (const char* env = std::getenv("BILLIARDS_DATA_DIR"); env && *env) chosen = env;
    }
    if (chosen.empty()) return SdlPrefPath();
    std::error_code ec;
    std::filesystem::create_directories(chosen, ec);
    // A chosen folder that cannot be created gives an empty string; SDL's folder is not tried in
    // its place.
    if (ec) {
        Debug::LogError("Cannot create data folder " + chosen + ": " + ec.message());
        return std::string();
    }
    return WithTrailingSlash(std::move(chosen));
}

void Application::SetPersistentDataPath(std::string path) { DataPathOverride() = std::move(path); }

SystemLanguage Application::systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return SystemLanguage::Unknown;
    SystemLanguage lang = SystemLanguage::Unknown;
    if (locales[0].language) lang = SystemLanguageFromLocale(locales[0].language, locales[0].country ? locales[0].country : "");
    SDL_free(locales);
    return lang;
}

bool Application::IsOpenableURL(std::string_view url) {
    size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) schemeLength = 8;
    else if (StartsWithNoCase(url, "http://")) schemeLength = 7;
    else return false;
    if (url.size() == schemeLength) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, bytes from 0x80 up (UTF-8 text) pass; as a signed char they would
        // be negative and count as control characters.
        return u <= 0x20 || u == 0x7f;
    });
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Debug::LogWarning("Refusing to open address: " + std::string(url));
        return false;
    }
    ReapFinishedLaunchers();
    std::string program = "xdg-open";
    // The copy supplies the terminating null that argv needs and a string_view need not have.
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        Debug::LogError("Cannot start xdg-open: " + std::error_code(rc, std::generic_category()).message());
        return false;
    }
    Launchers().push_back(pid);
    return true;
}
