#pragma once
// A fresh data folder for one test: the platform's data path points at it while the object
// lives, and it is removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Application.h"

class ScratchDataFolder {
public:
    ScratchDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "billiards-data-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        Application::SetPersistentDataPath(path_);
    }
    ~ScratchDataFolder() {
        Application::SetPersistentDataPath("");
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
