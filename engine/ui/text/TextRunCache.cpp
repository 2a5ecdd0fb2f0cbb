/*
 * Turns shaped text runs into SDL textures and keeps them for later frames. A lookup builds a key;
 * a hit moves its node to the front of a list, a miss renders the run, adds a node at the front
 * and trims from the back. The list owns the nodes and a hash map points into it. One static state
 * without a lock serves all the methods, so calls belong on one thread.
 */
#include "engine/ui/text/TextRunCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/ui/text/FontCache.h"

namespace {

struct Node {
    std::string key;
    SDL_Renderer* renderer;
    TextRunCache::Entry entry;
    uint64_t used = 0;  // the draw list generation it was last used in
};

struct State {
    std::list<Node> lru;  // most recent first
    std::unordered_map<std::string, std::list<Node>::iterator> index;
    size_t capacity = 2048;
    size_t renders = 0;
};

State& S() {
    static State s;
    return s;
}

// The run's position and level are left out, so the same word drawn in two places shares one
// texture. The text comes last, so a '|' inside it cannot shift the fields before it.
std::string KeyOf(SDL_Renderer* r, const ShapedRun& run, int outline) {
    std::string k;
    k.reserve(run.face.file.size() + run.text.size() + 48);
    k += std::to_string(reinterpret_cast<uintptr_t>(r));
    k += '|';
    k += run.face.file;
    k += '#';
    k += std::to_string(run.face.index);
    k += '|';
    k += std::to_string(run.pixelSize);
    k += '|';
    k += std::to_string(outline);
    k += run.syntheticBold ? 'B' : '-';
    k += run.italic ? 'I' : '-';
    k += run.rtl ? 'R' : 'L';
    k += run.script;
    k += '|';
    k += run.text;
    return k;
}

void Evict(std::list<Node>::iterator it) {
    State& s = S();
    if (it->entry.texture) {
        SDL_DestroyTexture(it->entry.texture);
        DrawList::NoteTextureChange();
    }
    // The index entry goes first, since its key is read from the node that the next line destroys.
    s.index.erase(it->key);
    s.lru.erase(it);
}

// Least recently used first, but never a run the list being recorded holds: the cache may run
// over its size for a frame rather than free a texture still to be drawn.
void Trim() {
    State& s = S();
    while (s.lru.size() > s.capacity && s.lru.back().used != DrawList::generation()) Evict(std::prev(s.lru.end()));
}

}  // namespace

const TextRunCache::Entry* TextRunCache::Get(SDL_Renderer* renderer, const ShapedRun& run, int outline) {
    if (!renderer || run.text.empty()) return nullptr;
    State& s = S();
    const std::string key = KeyOf(renderer, run, outline);
    if (auto it = s.index.find(key); it != s.index.end()) {
        // Splicing relinks the node without moving it, so the iterator in the index and entry
        // pointers handed out earlier stay valid.
        s.lru.splice(s.lru.begin(), s.lru, it->second);
        it->second->used = DrawList::generation();
        return it->second->entry.texture ? &it->second->entry : nullptr;
    }
    Entry e;
    if (TTF_Font* font = FontCache::Get(run.face, run.pixelSize, outline)) {
        PrepareFont(font, run);
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255})) {
            e.texture = SDL_CreateTextureFromSurface(renderer, surface);
            DrawList::NoteTextureChange();
            e.width = surface->w;
            e.height = surface->h;
            SDL_FreeSurface(surface);
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
    }
    ++s.renders;
    // A failed render is stored too, with a null texture: later lookups return null without trying
    // again until the node is removed.
    s.lru.push_front(Node{key, renderer, e, DrawList::generation()});
    s.index.emplace(key, s.lru.begin());
    // The new node carries the current generation, so Trim stops at it at the latest and front()
    // below is still this run.
    Trim();
    return e.texture ? &s.lru.front().entry : nullptr;
}

void TextRunCache::ForgetRenderer(SDL_Renderer* renderer) {
    State& s = S();
    for (auto it = s.lru.begin(); it != s.lru.end();) {
        auto next = std::next(it);
        if (it->renderer == renderer) {
            it->entry.texture = nullptr;  // the renderer frees its own textures
            s.index.erase(it->key);
            s.lru.erase(it);
        }
        it = next;
    }
}

void TextRunCache::Clear() {
    State& s = S();
    while (!s.lru.empty()) Evict(s.lru.begin());
}

void TextRunCache::SetCapacity(size_t entries) {
    S().capacity = entries < 1 ? 1 : entries;
    Trim();
}

size_t TextRunCache::size() { return S().lru.size(); }
size_t TextRunCache::renders() { return S().renders; }
