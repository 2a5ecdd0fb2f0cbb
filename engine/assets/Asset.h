#pragma once
#include <string>
#include <string_view>

// Base of the asset kinds that Resources loads by path (text, sprite, atlas, font, material;
// the audio layer's AudioClip follows the same protocol on its own). Data assets (typed JSON such as the tuning asset) are plain structs instead.
class Asset {
public:
    virtual ~Asset() = default;

    // The resource path it was loaded from, without extension ("Sprites/Ball1").
    const std::string& path() const { return path_; }
    // The last part of the path, or a name given by its container (atlas sprites).
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetPath(std::string path) {
        const size_t slash = path.rfind('/');
        name_ = slash == std::string::npos ? path : path.substr(slash + 1);
        path_ = std::move(path);
    }

private:
    std::string path_;
    std::string name_;
};
