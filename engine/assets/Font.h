#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"

// A font face by handle: the file, the face inside it (.ttc collections hold several, e.g. the
// Japanese and Korean faces of one CJK font) and a default point size. Text rendering opens it.
// Loaded from a font file (face 0, default size) or from a "<path>.font.json" descriptor
// {"file": "Fonts/NotoSansCJK-Regular.ttc", "index": 1, "size": 36}, whose file is a resource path
// with its extension.
class Font : public Asset {
public:
    static constexpr int kDefaultSize = 32;

    Font(std::string filePath, int faceIndex, int size) : filePath_(std::move(filePath)), faceIndex_(faceIndex), size_(size) {}
    const std::string& filePath() const { return filePath_; }
    int faceIndex() const { return faceIndex_; }
    int size() const { return size_; }

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<Font> LoadFile(const std::string& file, std::string& error);

private:
    std::string filePath_;
    int faceIndex_ = 0;
    int size_ = kDefaultSize;
};
