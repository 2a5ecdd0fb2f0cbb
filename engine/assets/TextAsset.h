#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"

// A text or byte file ("Levels/..." level files, JSON the caller parses itself).
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    const std::string& bytes() const { return text_; }

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<TextAsset> LoadFile(const std::string& file, std::string& error);

private:
    std::string text_;
};
