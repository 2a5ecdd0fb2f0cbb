/*
 * Records the canvases into a draw list in walking order and returns how many draw calls and
 * triangles that took. Render wraps Record: it makes a temporary list at the renderer's scale,
 * records into it and replays it at once, while Record leaves the replay to its caller. Both leave
 * the counts in one static, which lastFrame reads.
 */
#include "engine/ui/UIRenderer.h"

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace {
UIRenderer::Stats& Last() {
    static UIRenderer::Stats s;
    return s;
}
}  // namespace

UIRenderer::Stats UIRenderer::Render(SDL_Renderer* renderer) {
    float scale = 1.0f, unused = 1.0f;
    SDL_RenderGetScale(renderer, &scale, &unused);
    DrawList list;
    list.Reset(scale);
    const Stats stats = Record(renderer, list);
    list.Replay(renderer);
    return stats;
}

UIRenderer::Stats UIRenderer::Record(SDL_Renderer* renderer, DrawList& out) {
    Canvas::ForceUpdateCanvases();
    UIBatcher batcher;
    const Vector2 screen = Canvas::ScreenSize();
    batcher.Begin(renderer, out, screen.y);
    for (Canvas* unit : CanvasWalk::SortedUnits()) {
        UIDrawContext ctx;
        ctx.batcher = &batcher;
        ctx.scaleFactor = unit->scaleFactor();
        CanvasWalk::Unit(unit, [&](Graphic* g, const CanvasWalk::State& s) {
            if (!s.drawn || s.alpha <= 0.0f) return;
            ctx.alpha = s.alpha;
            ctx.clipped = s.clipped;
            ctx.clip = s.clip;
            // A mask with no area hides the graphic completely, so it is dropped before the
            // batcher's clip changes.
            if (s.clipped && (s.clip.width <= 0.0f || s.clip.height <= 0.0f)) return;
            batcher.SetClip(s.clipped, s.clip);
            g->Draw(ctx);
        });
    }
    batcher.End();
    Last() = Stats{batcher.drawCalls(), batcher.triangles()};
    return Last();
}

UIRenderer::Stats UIRenderer::lastFrame() { return Last(); }
