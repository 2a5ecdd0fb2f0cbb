#pragma once
// A throw-away resource root for one test: Resources reads from it while the object lives.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"

class ScratchResourceFolder {
public:
    ScratchResourceFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "billiards-res-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        Resources::SetRootPath(path_);
    }
    ~ScratchResourceFolder() {
        Resources::SetRootPath("");
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchResourceFolder(const ScratchResourceFolder&) = delete;
    ScratchResourceFolder& operator=(const ScratchResourceFolder&) = delete;

    const std::string& path() const { return path_; }

    // `file` is relative to the root and includes its extension.
    void Write(const std::string& file, const std::string& content) const {
        const std::filesystem::path full = std::filesystem::path(path_) / file;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary | std::ios::trunc) << content;
    }

    // A PNG of one colour, with the top-left pixel in `corner` so orientation shows.
    void WritePng(const std::string& file, int w, int h, Color32 fill, Color32 corner) const {
        const std::filesystem::path full = std::filesystem::path(path_) / file;
        std::filesystem::create_directories(full.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        auto pixel = [&](Color32 c) { return SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a); };
        SDL_FillRect(s, nullptr, pixel(fill));
        SDL_Rect one{0, 0, 1, 1};
        SDL_FillRect(s, &one, pixel(corner));
        IMG_SavePNG(s, full.string().c_str());
        SDL_FreeSurface(s);
    }

private:
    std::string path_;
};
