#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

// What a frame draws, recorded before any of it reaches the renderer: the cameras' meshes and
// the UI as commands in device pixels (the output's own pixels, top-left origin, inside the
// canvas's viewport). A frame that records the same list as the frame on screen need not be
// drawn again: a still scene then costs its recording only.
//
// Textures are named by pointer; every texture the caches make, change or free moves a global
// count, so a list made before such a change does not match one made after it.
class DrawList {
public:
    // Empties the list for a frame drawn at `scale` device pixels per canvas pixel; `frame` false
    // for a part of a frame (the recording of one mesh, what follows a screen pass).
    void Reset(float scale, bool frame = true);
    float scale() const { return scale_; }

    void Clip(const SDL_Rect* rect);  // null: no clip
    void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color modulate, SDL_BlendMode blend,
              SDL_RendererFlip flip = SDL_FLIP_NONE);
    // Triangles, three vertices each; textured ones are modulated by the vertex colours only.
    void Geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int count);

    // Another list's commands after this one's (the same scale assumed).
    void Append(const DrawList& other);
    // Recording is done: notes the textures' state it was made in, for SameAs.
    void Seal();
    // Draws the list into the renderer, whose viewport holds the canvas; leaves the renderer at
    // the canvas scale with no clip.
    void Replay(SDL_Renderer* renderer) const;
    bool SameAs(const DrawList& other) const;
    bool empty() const { return commands_.empty(); }

    // The caches call this whenever a texture is made, changed or freed.
    static void NoteTextureChange();
    // How many times that happened: a recording that names textures holds while it is unchanged.
    static uint64_t textureChanges();
    // Incremented by every frame's Reset: what a cache has used since is in use by the frame being
    // recorded.
    static uint64_t generation();

    // A canvas rectangle (bottom-left origin, `canvasHeight` high) on the device, its edges
    // rounded to whole pixels each on its own: rectangles that share an edge share it there too.
    static SDL_Rect DeviceRect(const Rect& canvas, float canvasHeight, float scale);

private:
    enum class Kind : uint8_t { Clip, Fill, Copy, Geometry };
    // Plain data, compared byte for byte (built from zeroed memory, so padding compares too).
    struct Command {
        Kind kind;
        uint8_t blend;
        uint8_t flip;
        uint8_t hasClip;
        SDL_Color color;
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        uint32_t first, count;  // vertices
    };
    Command& Add(Kind kind);

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    float scale_ = 1.0f;
    uint64_t textures_ = 0;  // the count of texture changes when sealed
};
