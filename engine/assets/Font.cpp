/*
 * Turns a font file or a JSON descriptor into a Font handle without opening the face; a rejected
 * descriptor gives a null pointer and a text in error.
 */
#include "engine/assets/Font.h"

#include "engine/assets/Resources.h"
#include "engine/storage/Json.h"

std::span<const std::string_view> Font::Extensions() {
    static constexpr std::string_view kExtensions[] = {".font.json", ".ttf", ".otf", ".ttc"};
    return kExtensions;
}

std::shared_ptr<Font> Font::LoadFile(const std::string& file, std::string& error) {
    if (!file.ends_with(".font.json")) return std::make_shared<Font>(file, 0, kDefaultSize);
    std::optional<nlohmann::json> json = Resources::ReadJsonFile(file, error);
    if (!json) return nullptr;
    if (!json->is_object() || !json->contains("file") || !(*json)["file"].is_string()) {
        error = "a font descriptor needs a \"file\"";
        return nullptr;
    }
    // A missing key gives the default, but a key of the wrong type throws type_error.
    const int index = json->value("index", 0);
    const int size = json->value("size", kDefaultSize);
    if (index < 0 || size <= 0) {
        error = "font index must be 0 or more and size above 0";
        return nullptr;
    }
    static constexpr std::string_view kFontFiles[] = {".ttf", ".otf", ".ttc"};
    const std::string& face = (*json)["file"].get_ref<const std::string&>();
    // The descriptor holds a resource path, so FindFile has to turn it into the file the Font
    // keeps; an empty result means none was found.
    std::string faceFile = Resources::FindFile(face, kFontFiles);
    if (faceFile.empty()) {
        error = "font file \"" + face + "\" not found";
        return nullptr;
    }
    return std::make_shared<Font>(std::move(faceFile), index, size);
}
