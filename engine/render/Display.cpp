#include "engine/render/Display.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/SheetPainter.h"
#include "engine/assets/Sprite.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextureCache.h"

namespace {

Display* g_current = nullptr;

// The window icon: a sprite resource of this name, painted at this size when it is an SVG.
constexpr const char* kIconResource = "AppIcon";
constexpr int kIconSize = 64;

// Four samples per pixel smooth every edge the accelerated renderer draws; drivers that cannot
// give them get a plain framebuffer and the drawers' own edge fringes instead.
constexpr int kSamples = 4;

void RequestSamples(int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// Vsync where the screen refreshes at the game's frame rate; elsewhere the engine loop's own
// pacing keeps the rate (vsync at 144 Hz would run the game at 144).
bool RefreshMatchesFrameRate(SDL_Window* window) {
    const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    SDL_DisplayMode mode;
    const int index = SDL_GetWindowDisplayIndex(window);
    if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0 || mode.refresh_rate <= 0) return false;
    return std::abs(mode.refresh_rate - fps) <= 1;
}

bool IsGlRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    return std::strncmp(info.name, "opengl", 6) == 0;
}

// A GL renderer whose driver draws on the processor (Mesa's llvmpipe and the like, on machines
// without a graphics card): multisampling there costs several times SDL's own software renderer,
// which is then the better choice. Only when nobody picked a render driver by hint.
bool GlDrawsOnTheProcessor(SDL_Renderer* renderer) {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((hint && *hint) || !IsGlRenderer(renderer)) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string n(reinterpret_cast<const char*>(name));
    return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
           n.find("Software Rasterizer") != std::string::npos || n.find("SWR") != std::string::npos;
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
        d->vsync_ = d->window_ && RefreshMatchesFrameRate(d->window_);
        const Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (d->vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (d->window_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, rendererFlags);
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
    if (d->renderer_ && GlDrawsOnTheProcessor(d->renderer_)) {
        Debug::Log("Display: the GL driver draws on the processor; SDL's software renderer is faster");
        SDL_DestroyRenderer(d->renderer_);
        SDL_DestroyWindow(d->window_);
        d->renderer_ = nullptr;
        d->window_ = nullptr;
        d->multisampled_ = false;
    }
    if (!d->window_) d->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!d->window_) {
        Debug::LogError(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
        return nullptr;
    }
    if (!d->renderer_) {
        d->vsync_ = false;
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->renderer_) {
        Debug::LogError(std::string("SDL_CreateRenderer failed: ") + SDL_GetError());
        return nullptr;
    }
    if (!d->Setup()) return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(d->renderer_, &info) == 0)
        Debug::Log(std::string("Display: ") + info.name + " renderer, " +
                   (d->multisampled_ ? "multisampled edges" : "edges smoothed by the drawers") +
                   (d->vsync_ ? ", vsync" : ", frames paced by the loop"));
    d->SetIcon();
    SDL_AddEventWatch(&Display::OnEvent, d.get());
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

void Display::SetIcon() {
    // Optional: a game without one keeps the system's icon.
    if (Resources::FindFile(kIconResource, Sprite::Extensions()).empty()) return;
    std::shared_ptr<Sprite> icon = Resources::Load<Sprite>(kIconResource);
    if (!icon || !icon->surface() || icon->width() <= 0) return;
    // Painted afresh at the size window managers like best, when it can be.
    SDL_Surface* picture = nullptr;
    if (const SheetPainter::Paint* paint = SheetPainter::Find(icon->surface()))
        picture = (*paint)(static_cast<float>(kIconSize) / icon->width());
    SDL_SetWindowIcon(window_, picture ? picture : icon->surface());
    if (picture) SDL_FreeSurface(picture);
}

int Display::OnEvent(void* display, SDL_Event* event) {
    auto* d = static_cast<Display*>(display);
    if (event->type == SDL_WINDOWEVENT && d->window_ && event->window.windowID == SDL_GetWindowID(d->window_)) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                d->damaged_ = true;  // what the window showed may be gone
                break;
            default:
                break;
        }
    }
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) d->damaged_ = true;
    return 0;
}

Display::~Display() {
    if (window_) SDL_DelEventWatch(&Display::OnEvent, this);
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

void Display::EndFrame(DrawList* drawn) {
    ScreenCapture::WritePending(renderer_);
    SDL_RenderPresent(renderer_);
    showsList_ = drawn != nullptr;
    if (drawn) std::swap(shown_, *drawn);
    shownBox_ = letterbox();
    damaged_ = false;
}

bool Display::Shows(const DrawList& frame) const {
    if (!showsList_ || damaged_ || ScreenCapture::HasPending()) return false;
    const Letterbox now = letterbox();
    return now.viewportX == shownBox_.viewportX && now.viewportY == shownBox_.viewportY &&
           now.viewportWidth == shownBox_.viewportWidth && now.viewportHeight == shownBox_.viewportHeight &&
           now.outputWidth == shownBox_.outputWidth && now.outputHeight == shownBox_.outputHeight &&
           frame.SameAs(shown_);
}
