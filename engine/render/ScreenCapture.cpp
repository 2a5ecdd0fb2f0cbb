/*
 * Reads a renderer's pixels back and saves them as PNG, at once or at the end of a frame. A
 * request waits in two globals, a single slot, until WritePending takes it and reports the result
 * to the callback.
 */
#include "engine/render/ScreenCapture.h"

#include <SDL_image.h>

#include <cstdio>

#include "engine/log/Debug.h"

namespace {
std::string g_pendingPath;
std::function<void(bool)> g_pendingDone;
}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path, std::function<void(bool)> done) {
    g_pendingPath = path;
    // A replaced request's callback is dropped without being called.
    g_pendingDone = std::move(done);
}

SDL_Surface* ScreenCapture::ReadRenderer(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    // The viewport holds the canvas; read it at the output's own pixels (scale 1 meanwhile).
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer, &viewport);
    const int w = viewport.w, h = viewport.h;
    SDL_Surface* surface = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    const bool read = surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                                      surface->pitch) == 0;
    // Restored before any return, so a failed read leaves the renderer's scale as it was.
    SDL_RenderSetScale(renderer, sx, sy);
    if (!surface) return nullptr;
    if (!read) {
        Debug::LogError(std::string("SDL_RenderReadPixels failed: ") + SDL_GetError());
        // On success the surface passes to the caller, who must free it; on failure it is freed
        // here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool ScreenCapture::SaveRendererToPng(SDL_Renderer* renderer, const std::string& path) {
    SDL_Surface* surface = ReadRenderer(renderer);
    if (!surface) return false;
    // Write beside the target and rename, so a reader never sees half a file.
    const std::string temp = path + ".tmp";
    const bool ok = IMG_SavePNG(surface, temp.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        Debug::LogError("screenshot " + path + " failed: " + IMG_GetError());
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Debug::LogError("screenshot " + path + " could not be written");
        std::remove(temp.c_str());
        return false;
    }
    Debug::Log("screenshot written: " + path);
    return true;
}

bool ScreenCapture::HasPending() { return !g_pendingPath.empty(); }

void ScreenCapture::WritePending(SDL_Renderer* renderer) {
    if (g_pendingPath.empty()) return;
    const std::string path = std::move(g_pendingPath);
    // A moved-from string has no guaranteed content, so it is cleared explicitly for HasPending to
    // turn false.
    g_pendingPath.clear();
    // The slot is emptied before the callback runs, so `done` may itself request another
    // screenshot without having it wiped.
    auto done = std::move(g_pendingDone);
    g_pendingDone = nullptr;
    const bool written = SaveRendererToPng(renderer, path);
    if (done) done(written);
}
