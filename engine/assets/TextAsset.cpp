/*
 * Reads a whole file into one string that text() and bytes() both return; an unreadable file gives
 * null and an error naming its path.
 */
#include "engine/assets/TextAsset.h"

#include "engine/storage/AtomicFile.h"

std::span<const std::string_view> TextAsset::Extensions() {
    static constexpr std::string_view kExtensions[] = {".txt", ".json", ".bytes"};
    return kExtensions;
}

std::shared_ptr<TextAsset> TextAsset::LoadFile(const std::string& file, std::string& error) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        error = "cannot read " + file;
        return nullptr;
    }
    return std::make_shared<TextAsset>(std::move(*text));
}
