#include "engine/render/Display.h"

#include <cstring>
#include <string>

#include "engine/log/Debug.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextureCache.h"

namespace {
Display* g_current = nullptr;
}

namespace {

// Four samples per pixel smooth every edge the accelerated renderer draws; drivers that cannot
// give them get a plain framebuffer and the drawers' own edge fringes instead.
constexpr int kSamples = 4;

void RequestSamples(int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

bool IsGlRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    return std::strncmp(info.name, "opengl", 6) == 0;
}

}  // namespace

bool Display::HasScreen(std::string& why) {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver != "offscreen" && driver != "dummy") || (asked && *asked)) return true;
    why = "no display to show a window on (SDL found only its \"" + driver +
          "\" driver); run it in a desktop session, or headless with SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
    return false;
}

std::unique_ptr<Display> Display::OpenWindow(const char* title, int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("SDL video init failed: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Display> d(new Display());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The samples are asked for before the window is made: its pixel format is chosen then.
    for (int samples : {kSamples, 0}) {
        RequestSamples(samples);
        d->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (d->window_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED);
        if (d->renderer_) {
            int got = 0;
            d->multisampled_ = samples > 0 && IsGlRenderer(d->renderer_) &&
                               SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &got) == 0 && got > 1;
            break;
        }
        if (d->window_) SDL_DestroyWindow(d->window_);
        d->window_ = nullptr;
    }
    RequestSamples(0);
    if (!d->window_) d->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!d->window_) {
        Debug::LogError(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
        return nullptr;
    }
    if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!d->renderer_) {
        Debug::LogError(std::string("SDL_CreateRenderer failed: ") + SDL_GetError());
        return nullptr;
    }
    if (!d->Setup()) return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(d->renderer_, &info) == 0)
        Debug::Log(std::string("Display: ") + info.name + " renderer, " +
                   (d->multisampled_ ? "multisampled edges" : "edges smoothed by the drawers"));
    return d;
}

std::unique_ptr<Display> Display::OpenOffscreen(int width, int height) {
    std::unique_ptr<Display> d(new Display());
    d->offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!d->offscreen_) {
        Debug::LogError(std::string("offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    d->renderer_ = SDL_CreateSoftwareRenderer(d->offscreen_);
    if (!d->renderer_) {
        Debug::LogError(std::string("software renderer failed: ") + SDL_GetError());
        return nullptr;
    }
    if (!d->Setup()) return nullptr;
    return d;
}

bool Display::Setup() {
    previous_ = g_current;
    g_current = this;
    return true;
}

Display* Display::current() { return g_current; }

Display::~Display() {
    // Displays close in any order; the current one falls back to the newest still open.
    if (g_current == this) g_current = previous_;
    for (Display* d = g_current; d; d = d->previous_) {
        if (d->previous_ == this) d->previous_ = previous_;
    }
    if (renderer_) {
        TextureCache::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
}

Letterbox Display::letterbox() const {
    int w = kDesignWidth, h = kDesignHeight;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::Fit(kDesignWidth, kDesignHeight, w, h);
}

float Display::CurrentDeviceScale() { return g_current ? g_current->deviceScale() : 1.0f; }

Vector2 Display::WindowToCanvas(Vector2 windowPoint) const {
    int ww = 0, wh = 0, ow = kDesignWidth, oh = kDesignHeight;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (window_) {
        SDL_GetWindowSize(window_, &ww, &wh);
    } else {
        ww = ow;
        wh = oh;
    }
    return Letterbox::Fit(kDesignWidth, kDesignHeight, ow, oh).WindowToCanvas(windowPoint, ww, wh);
}

void Display::BeginFrame() {
    // The whole output first, bars included.
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Then the canvas: its place on the output, and canvas pixels scaled to device pixels.
    const Letterbox box = letterbox();
    const SDL_Rect viewport{box.viewportX, box.viewportY, box.viewportWidth, box.viewportHeight};
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetScale(renderer_, box.scale, box.scale);
}

void Display::EndFrame() {
    ScreenCapture::WritePending(renderer_);
    SDL_RenderPresent(renderer_);
}
