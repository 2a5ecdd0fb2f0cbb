/*
 * Opens fonts through SDL_ttf on demand and hands out the same pointer for the same file, face
 * index, pixel size and outline. Get looks in the open fonts first, then in the failed faces, and
 * only then opens the file; Provides goes through Get as well. The cache owns the fonts: callers
 * must not close them, and Clear invalidates every pointer handed out before.
 */
#include "engine/ui/text/FontCache.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/log/Debug.h"

namespace {

using Key = std::tuple<std::string, int, int, int>;

struct State {
    std::map<Key, TTF_Font*> fonts;
    // Keyed without size or outline: a face that failed at 16 pixels is not tried at 32 either.
    std::set<std::pair<std::string, int>> failed;
    bool started = false;
    bool startedTtf = false;  // SDL_ttf was started here, so it is stopped here too
    // At exit: every font closed before SDL_ttf stops.
    ~State() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        if (startedTtf) TTF_Quit();
    }
};

State& S() {
    static State s;
    return s;
}

bool Start() {
    State& s = S();
    if (s.started) return true;
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
            return false;
        }
        s.startedTtf = true;
    }
    // Set only on success, so after a failed start the next call tries TTF_Init again.
    s.started = true;
    return true;
}

}  // namespace

TTF_Font* FontCache::Get(const FontFace& face, int pixelSize, int outline) {
    if (face.empty() || pixelSize <= 0 || !Start()) return nullptr;
    State& s = S();
    const Key key{face.file, face.index, pixelSize, outline};
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    if (s.failed.count({face.file, face.index})) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) {
        Debug::LogError("Text: cannot open font " + face.file + " face " + std::to_string(face.index) + ": " +
                        TTF_GetError());
        s.failed.insert({face.file, face.index});
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    s.fonts.emplace(key, font);
    return font;
}

bool FontCache::Provides(const FontFace& face, char32_t codepoint) {
    // Coverage does not depend on the size; ask a small instance.
    TTF_Font* font = Get(face, 16);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint)) != 0;
}

void FontCache::Clear() {
    State& s = S();
    for (auto& [key, font] : s.fonts) TTF_CloseFont(font);
    s.fonts.clear();
    // Forgetting the failures lets those faces be tried again.
    s.failed.clear();
}
