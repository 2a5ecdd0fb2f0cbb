#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"

// Collects UI triangles into a draw list, one geometry command per run of equal texture and clip
// rectangle; upright rectangles become copies and fills. Points come in UI world space (canvas
// pixels, y up) and are recorded at the list's device pixels (y down). Textures are made for
// `renderer`.
class UIBatcher {
public:
    void Begin(SDL_Renderer* renderer, DrawList& out, float screenHeight);
    // Screen-space clip (y up); `on` false draws unclipped.
    void SetClip(bool on, const Rect& clip);
    // Corners lower-left, upper-left, upper-right, lower-right; uv likewise (v up).
    void AddQuad(SDL_Texture* texture, const Vector3 corners[4], const Vector2 uv[4], Color color);
    // A convex fan around points[0].
    void AddFan(SDL_Texture* texture, const Vector3* points, const Vector2* uv, int count, Color color);
    void Flush();
    void End();

    SDL_Renderer* renderer() const { return renderer_; }
    // Device pixels per UI world unit while drawing.
    float deviceScale() const { return scale_; }
    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }

private:
    void Prepare(SDL_Texture* texture);
    bool DrawAsRect(SDL_Texture* texture, const Vector3 corners[4], const Vector2 uv[4], Color color);
    void ApplyClip();
    SDL_Vertex Vertex(const Vector3& p, const Vector2& uv, SDL_Color c) const;

    SDL_Renderer* renderer_ = nullptr;
    DrawList* out_ = nullptr;
    float scale_ = 1.0f;
    float screenHeight_ = 0.0f;
    SDL_Texture* texture_ = nullptr;
    bool clipOn_ = false;
    Rect clip_;
    bool pendingClip_ = false;
    std::vector<SDL_Vertex> vertices_;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

// What a graphic draws with: the batcher (null in passes that only lay out), the alpha of the
// canvas groups above it and the clip of the masks above it (screen space, y up).
struct UIDrawContext {
    UIBatcher* batcher = nullptr;
    float alpha = 1.0f;
    bool clipped = false;
    Rect clip;
    float scaleFactor = 1.0f;  // pixels per canvas unit of the root canvas
};
