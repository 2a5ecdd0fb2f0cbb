/*
 * Builds the paths and face indexes of the fallback fonts and finds the bold sibling of a regular
 * font. The folder is looked up at each call, so SetDirectory affects faces built afterwards, not
 * ones already held. Only BoldOf tests that its file exists.
 */
#include "engine/ui/text/FontFace.h"

#include <filesystem>

#include "engine/assets/Resources.h"

namespace {

std::string& Override() {
    static std::string dir;
    return dir;
}

FontFace InFolder(const char* file, int index = 0) {
    return {FontFallbacks::Directory() + "/" + file, index};
}

}  // namespace

std::string FontFallbacks::Directory() {
    if (!Override().empty()) return Override();
    // The shipped fonts, also while a test points the resources at a folder of its own.
    return Resources::DefaultRootPath() + "/Fonts";
}

void FontFallbacks::SetDirectory(std::string directory) { Override() = std::move(directory); }

FontFace FontFallbacks::Latin(bool bold) {
    return InFolder(bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf");
}
FontFace FontFallbacks::Arabic(bool bold) {
    return InFolder(bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf");
}
FontFace FontFallbacks::Thai(bool bold) {
    return InFolder(bold ? "NotoSansThai-Bold.ttf" : "NotoSansThai-Regular.ttf");
}
FontFace FontFallbacks::Cjk(int cjkIndex, bool bold) {
    return InFolder(bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc", cjkIndex);
}

FontFace FontFallbacks::BoldOf(const FontFace& regular) {
    const size_t at = regular.file.rfind("-Regular");
    if (at == std::string::npos) return {};
    // 8 is the length of "-Regular", so "X-Regular.ttf" becomes "X-Bold.ttf". The index is kept,
    // which needs both collections to order their faces alike.
    FontFace bold{regular.file.substr(0, at) + "-Bold" + regular.file.substr(at + 8), regular.index};
    std::error_code ec;
    // With the error code, exists does not throw; a failed lookup counts as no bold file.
    return std::filesystem::exists(bold.file, ec) ? bold : FontFace{};
}
