/*
 * Records drawing calls as plain commands, plays them back into an SDL renderer and tells whether
 * two recordings are identical. A list goes through Reset, the recording calls and then Seal;
 * Replay only reads it. Geometry commands hold offsets into the list's one vertex array, so
 * commands and vertices have to travel together. Two counters, one of texture changes and one of
 * frames, are shared by all lists: Seal stamps the first into the list, and SameAs refuses lists
 * whose stamps differ.
 */
#include "engine/render/DrawList.h"

#include <cmath>
#include <cstring>

namespace {

// Plain integers without a lock: the calls that move or read them must not run on several threads
// at once.
uint64_t g_textureChanges = 0;
uint64_t g_generation = 0;

}  // namespace

void DrawList::NoteTextureChange() { ++g_textureChanges; }
uint64_t DrawList::textureChanges() { return g_textureChanges; }
uint64_t DrawList::generation() { return g_generation; }

// The size comes from the rounded edges, not from rounding the width: at scale 1.5, x from 1 to 4
// gives 2 to 6 and its neighbour from 4 to 7 gives 6 to 11, so they are 4 and 5 wide with no gap
// or overlap. The y axis flips, so yMax gives the top. An inverted rectangle gets size 0.
SDL_Rect DrawList::DeviceRect(const Rect& canvas, float canvasHeight, float scale) {
    const int x0 = static_cast<int>(std::lround(canvas.xMin() * scale));
    const int x1 = static_cast<int>(std::lround(canvas.xMax() * scale));
    const int top = static_cast<int>(std::lround((canvasHeight - canvas.yMax()) * scale));
    const int bottom = static_cast<int>(std::lround((canvasHeight - canvas.yMin()) * scale));
    return SDL_Rect{x0, top, x1 > x0 ? x1 - x0 : 0, bottom > top ? bottom - top : 0};
}

void DrawList::Reset(float scale, bool frame) {
    commands_.clear();
    vertices_.clear();
    // Zero, negative and NaN scales all fail the test and become 1.
    scale_ = scale > 0 ? scale : 1.0f;
    textures_ = ~uint64_t(0);  // matches nothing until sealed
    if (frame) ++g_generation;
}

// The reference holds only until the next command is added, which may move the array.
DrawList::Command& DrawList::Add(Kind kind) {
    commands_.emplace_back();
    Command& c = commands_.back();
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    c.kind = kind;
    return c;
}

void DrawList::Clip(const SDL_Rect* rect) {
    Command& c = Add(Kind::Clip);
    // The flag keeps "no clip" apart from an empty clip rectangle.
    c.hasClip = rect ? 1 : 0;
    if (rect) c.src = *rect;
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    Command& c = Add(Kind::Fill);
    c.dst = rect;
    c.color = color;
    c.blend = static_cast<uint8_t>(blend);
}

// Only the pointer is kept, so the texture has to outlive every Replay of the list.
void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color modulate,
                    SDL_BlendMode blend, SDL_RendererFlip flip) {
    Command& c = Add(Kind::Copy);
    c.texture = texture;
    c.src = src;
    c.dst = dst;
    c.color = modulate;
    c.blend = static_cast<uint8_t>(blend);
    c.flip = static_cast<uint8_t>(flip);
}

void DrawList::Geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int count) {
    if (count < 3) return;
    Command& c = Add(Kind::Geometry);
    c.texture = texture;
    c.blend = static_cast<uint8_t>(blend);
    c.first = static_cast<uint32_t>(vertices_.size());
    c.count = static_cast<uint32_t>(count);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
}

void DrawList::Append(const DrawList& other) {
    // Taken before the vertices are appended: with 6 already here, a command starting at 3 in the
    // other list starts at 9 in this one.
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (Command c : other.commands_) {
        if (c.kind == Kind::Geometry) c.first += base;
        commands_.push_back(c);
    }
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    if (!renderer) return;
    // Commands are in device pixels, and SDL would scale clip rectangles and coordinates alike, so
    // this comes before the first command.
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    for (const Command& c : commands_) {
        const auto blend = static_cast<SDL_BlendMode>(c.blend);
        switch (c.kind) {
            case Kind::Clip:
                SDL_RenderSetClipRect(renderer, c.hasClip ? &c.src : nullptr);
                break;
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, blend);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.dst);
                break;
            case Kind::Copy:
                // Modulation and blend mode are set on every copy: changing them back and forth
                // costs the software renderer a new blitter, so none is put back.
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_SetTextureBlendMode(c.texture, blend);
                // The software renderer's flip path is a generic rotation; plain copies are blits.
                if (c.flip)
                    SDL_RenderCopyExF(renderer, c.texture, &c.src, &c.dst, 0, nullptr,
                                      static_cast<SDL_RendererFlip>(c.flip));
                else
                    SDL_RenderCopyF(renderer, c.texture, &c.src, &c.dst);
                break;
            case Kind::Geometry:
                SDL_SetRenderDrawBlendMode(renderer, blend);
                if (c.texture) {
                    SDL_SetTextureBlendMode(c.texture, blend);
                    // An earlier Copy may have left its tint and alpha on this same texture.
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                }
                SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.first, static_cast<int>(c.count), nullptr,
                                   0);
                break;
        }
    }
    // The last clip would otherwise cut whatever is drawn next in canvas pixels.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderSetScale(renderer, scale_, scale_);
}

// Call it after the last texture change of the recording. The stamp also covers a new texture at a
// freed one's address, where the commands alone would compare equal.
void DrawList::Seal() { textures_ = g_textureChanges; }

bool DrawList::SameAs(const DrawList& other) const {
    // Both sealed with no texture made, changed or freed between them.
    if (scale_ != other.scale_ || textures_ != other.textures_ || textures_ == ~uint64_t(0)) return false;
    // Equal sizes also let one length serve both sides of the byte comparison below.
    if (commands_.size() != other.commands_.size() || vertices_.size() != other.vertices_.size()) return false;
    auto same = [](const auto& a, const auto& b) {
        // An empty vector's data may be null, which memcmp must not be given.
        return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
    };
    return same(commands_, other.commands_) && same(vertices_, other.vertices_);
}
