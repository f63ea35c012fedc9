#include "platform/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Letterbox.h"
#include "platform/render/PixelCache.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/SystemWindow.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextureCache.h"

namespace platform {

struct Display::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the frame, when it is ours
    SDL_Surface* band = nullptr;     // a view of the frame's pixels where a letterboxed game goes
    Rect bandRect;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<PixelCache> pixels;  // software renderer only
    std::function<void(bool)> pauseListener;
    Engine* engine = nullptr;
    std::string fontDirectory;
    std::string choice;  // why the software renderer draws in a window, for the log line
    bool software = false;
    // The frame is our own surface (headless, and the software renderer in a window, which
    // copies it to the window when presenting): the painter may write to it directly.
    bool ownFrame = false;
    bool presentReported = false;
    int64_t framesDrawn = 0;
    int failedWidth = 0, failedHeight = 0;
    bool videoStarted = false;
    bool focused = true, minimized = false, hidden = false, background = false, paused = false;
    Painter::Stats stats;

    ~Impl() {
        DropFrame();
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Vec2 OutputSize() const {
        int w = 0, h = 0;
        if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
        return {float(w), float(h)};
    }

    // The caches hold textures of one renderer: they are made with it and go with it.
    void MakeCaches() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        textures = std::make_unique<TextureCache>(renderer);
        texts = std::make_unique<TextCache>(renderer, fontDirectory);
        pixels = software ? std::make_unique<PixelCache>(renderer) : nullptr;
    }
    void DropBand() {
        if (band) SDL_FreeSurface(band);
        band = nullptr;
        bandRect = {};
    }
    // The frame's pixels the game may write to directly: all of them, or the band's.
    SDL_Surface* GamePixels(const Rect& game) {
        if (!ownFrame || !surface) return nullptr;
        if (game.w == surface->w && game.h == surface->h) return surface;
        if (!band || game.x != bandRect.x || game.y != bandRect.y || game.w != bandRect.w ||
            game.h != bandRect.h) {
            DropBand();
            auto* first = static_cast<Uint8*>(surface->pixels) + int(game.y) * surface->pitch +
                          int(game.x) * 4;
            band = SDL_CreateRGBSurfaceWithFormatFrom(first, int(game.w), int(game.h), 32,
                                                      surface->pitch, SDL_PIXELFORMAT_ARGB8888);
            bandRect = game;
        }
        return band;
    }
    void DropFrame() {
        DropBand();
        pixels.reset();
        texts.reset();
        textures.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }
    void MakeFrame(int width, int height);
    void FitWindow();
    void PresentFrame();
};

// The software renderer draws on a surface of ours (a software renderer is bound to one surface
// for good, so a new size needs a new renderer and new caches). Throws when either cannot be
// made; the frame in use, if any, is then kept.
void Display::Impl::MakeFrame(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        throw std::runtime_error(std::string("cannot make a ") + std::to_string(width) + "x" +
                                 std::to_string(height) + " off-screen surface (" + SDL_GetError() +
                                 "): try a smaller --size");
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        const std::string why = SDL_GetError();
        SDL_FreeSurface(s);
        throw std::runtime_error("the software renderer did not start: " + why);
    }
    DropFrame();
    surface = s;
    renderer = r;
    software = ownFrame = true;
    MakeCaches();
}

void Display::Impl::FitWindow() {
    if (!window || !ownFrame) return;
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    if (w <= 0 || h <= 0 || !surface || (w == surface->w && h == surface->h)) return;
    if (w == failedWidth && h == failedHeight) return;  // reported once; kept at the old size
    try {
        MakeFrame(w, h);
    } catch (const std::runtime_error& e) {
        failedWidth = w;
        failedHeight = h;
        Log::Error(std::string("the window's new size is not drawn: ") + e.what());
    }
}

void Display::Impl::PresentFrame() {
    SDL_RenderFlush(renderer);
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    const bool ok = screen && SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE) == 0 &&
                    SDL_BlitSurface(surface, nullptr, screen, nullptr) == 0 &&
                    SDL_UpdateWindowSurface(window) == 0;
    if (!ok && !presentReported) {
        presentReported = true;
        Log::Warning(std::string("the frame could not be shown in the window (") + SDL_GetError() +
                     "): try without --renderer software");
    }
}

namespace {

std::string RendererNameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

void OpenHeadless(Display::Impl& d, const DisplayOptions& o) {
    d.MakeFrame(o.width, o.height);
}

// The OpenGL driver behind `renderer`, when it is one of SDL's OpenGL renderers ("" else).
std::string GlDriverOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// SDL's accelerated renderer, unless there is none or its OpenGL is drawn on the CPU: there
// the OpenGL driver blends every texture in general code, and SDL's software renderer with our
// own pixel loops costs a fraction of it. Null: use the software renderer.
SDL_Renderer* AcceleratedRenderer(SDL_Window* window, bool evenOnCpu, std::string& why) {
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        why = std::string(" (no accelerated renderer: ") + SDL_GetError() + ")";
        return nullptr;
    }
    const std::string gl = GlDriverOf(r);
    if (evenOnCpu || !IsCpuGlDriver(gl)) return r;
    SDL_DestroyRenderer(r);
    why = " (OpenGL here is " + gl + ", drawn on the CPU; --renderer accelerated keeps it)";
    return nullptr;
}

// An accelerated renderer may be made by closing and opening the window again: the window was
// hidden and shown while it was being set up, not by the player.
int KeepAllButSetUpVisibility(void*, SDL_Event* e) {
    const bool visibility =
        e->type == SDL_WINDOWEVENT &&
        (e->window.event == SDL_WINDOWEVENT_HIDDEN || e->window.event == SDL_WINDOWEVENT_SHOWN);
    return visibility ? 0 : 1;
}

void OpenWindow(Display::Impl& d, const DisplayOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video device (") + SDL_GetError() +
                                 "): run with --headless, or start a display server");
    d.videoStarted = true;
    // Our own frame is shown on the window's plain surface: without this SDL would present it
    // through a renderer of its own, and make that one by closing and opening the window again,
    // which reports the window hidden and shown as the game starts.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    d.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                o.width, o.height, SDL_WINDOW_RESIZABLE | SystemWindowFlags());
    if (!d.window)
        throw std::runtime_error(std::string("cannot open the window (") + SDL_GetError() +
                                 "): run with --headless");
    if (o.softwareRenderer)
        d.choice = " (asked by --renderer software)";
    else
        d.renderer = AcceleratedRenderer(d.window, o.acceleratedRenderer, d.choice);
    SDL_PumpEvents();
    SDL_FilterEvents(KeepAllButSetUpVisibility, nullptr);
    if (!d.renderer) {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(d.window, &w, &h);
        return d.MakeFrame(w > 0 ? w : o.width, h > 0 ? h : o.height);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d.renderer, &info);
    d.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;  // SDL's, on the window itself
    d.MakeCaches();
}

}  // namespace

bool IsCpuGlDriver(std::string_view gl) {
    // Mesa's llvmpipe, softpipe and swrast, the software rasteriser of other GL stacks, and
    // Windows' fallback drivers.
    std::string lower(gl);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader",
                            "gdi generic", "basic render"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

std::unique_ptr<Display> Display::Create(const DisplayOptions& o) {
    if (o.width <= 0 || o.height <= 0)
        throw std::runtime_error("the screen size must be positive, e.g. --size 1280x800");
    auto impl = std::make_unique<Impl>();
    impl->fontDirectory =
        o.fontDirectory.empty() ? TextCache::kDefaultFontDirectory : o.fontDirectory;
    if (o.headless) {
        OpenHeadless(*impl, o);
    } else {
        OpenWindow(*impl, o);
        const std::string gl = GlDriverOf(impl->renderer);
        Log::Info(impl->ownFrame ? "drawing with the software renderer" + impl->choice
                                 : "drawing with SDL's '" + RendererNameOf(impl->renderer) +
                                       "' renderer" + (gl.empty() ? "" : " on " + gl));
    }
    return std::unique_ptr<Display>(new Display(std::move(impl)));
}

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Display::~Display() {
    Detach();
}

void Display::Attach(Engine& engine) {
    Detach();
    impl_->engine = &engine;
    engine.AddSystem(this);
    engine.SetScreenSize(Size());
}

void Display::Detach() {
    if (!impl_->engine) return;
    // Only while that engine is still the running one (a dead engine cannot be told).
    if (Engine::HasCurrent() && &Engine::Current() == impl_->engine)
        impl_->engine->RemoveSystem(this);
    impl_->engine = nullptr;
}

Vec2 Display::Size() const {
    const Rect game = Letterbox::GameRect(impl_->OutputSize());
    return {game.w, game.h};
}

Vec2 Display::FrameSize() const {
    return impl_->OutputSize();
}

Vec2 Display::ToGame(Vec2 windowPixels) const {
    const Rect game = Letterbox::GameRect(impl_->OutputSize());
    return {windowPixels.x - game.x, windowPixels.y - game.y};
}

Vec2 Display::PixelsPerPoint() const {
    // Our own frame is copied to the window pixel for pixel, whatever its size.
    if (!impl_->window || impl_->ownFrame) return {1, 1};
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    const Vec2 pixels = FrameSize();
    if (w <= 0 || h <= 0 || pixels.x <= 0 || pixels.y <= 0) return {1, 1};
    return {pixels.x / float(w), pixels.y / float(h)};
}

bool Display::IsHeadless() const {
    return impl_->window == nullptr;
}

bool Display::IsSoftware() const {
    return impl_->software;
}

std::string Display::RendererName() const {
    return RendererNameOf(impl_->renderer);
}

void Display::Draw() {
    impl_->FitWindow();
    const Vec2 size = Size();
    if (Engine::HasCurrent() && Engine::Current().ScreenSize() != size)
        Engine::Current().SetScreenSize(size);
    const Vec2 frame = FrameSize();
    const Rect game = Letterbox::GameRect(frame);
    const bool boxed = game.w != frame.x || game.h != frame.y;
    if (boxed) {
        const SDL_Rect view{int(game.x), int(game.y), int(game.w), int(game.h)};
        SDL_RenderSetViewport(impl_->renderer, &view);
    }
    Painter painter(impl_->renderer, *impl_->textures, *impl_->texts, size,
                    {impl_->pixels.get(), impl_->GamePixels(game), impl_->framesDrawn++ == 0});
    DrawScene(painter);
    painter.Finish();
    impl_->stats = painter.FrameStats();
    if (boxed) {
        SDL_RenderSetViewport(impl_->renderer, nullptr);
        Painter outside(impl_->renderer, *impl_->textures, *impl_->texts, frame,
                        {impl_->pixels.get(), impl_->ownFrame ? impl_->surface : nullptr});
        Letterbox::DrawOutside(outside, frame);
        outside.Finish();
    }
    impl_->textures->EndFrame();
    impl_->texts->EndFrame();
    if (impl_->pixels) impl_->pixels->EndFrame();
}

void Display::Present() {
    if (!impl_->window) return;
    if (impl_->ownFrame)
        impl_->PresentFrame();
    else
        SDL_RenderPresent(impl_->renderer);
}

Painter::Stats Display::LastFrameStats() const {
    return impl_->stats;
}

FrameImage Display::Capture() const {
    FrameImage img;
    const Vec2 s = FrameSize();
    img.width = int(s.x);
    img.height = int(s.y);
    std::vector<Uint32> raw(size_t(img.width) * size_t(img.height));
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, raw.data(),
                             img.width * 4) != 0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    img.pixels.reserve(raw.size());
    for (Uint32 p : raw)
        img.pixels.push_back({Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)});
    return img;
}

void Display::SavePng(const std::string& path) const {
    const Vec2 s = FrameSize();
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, int(s.x), int(s.y), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) throw std::runtime_error("cannot save the frame to \"" + path + "\": out of memory");
    bool ok = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels,
                                   out->pitch) == 0;
    if (ok) {
        // The frame is opaque; a capture should be too, whatever the renderer left in alpha.
        SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
        auto* px = static_cast<Uint32*>(out->pixels);
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x) px[y * (out->pitch / 4) + x] |= 0xff000000u;
        ok = IMG_SavePNG(out, path.c_str()) == 0;
    }
    const std::string why = SDL_GetError();
    SDL_FreeSurface(out);
    if (!ok)
        throw std::runtime_error("cannot save the frame to \"" + path + "\" (" + why +
                                 "): check that its folder exists and can be written");
}

void Display::SetPauseListener(std::function<void(bool)> listener) {
    impl_->pauseListener = std::move(listener);
}

void Display::UpdatePause() {
    const bool paused = impl_->minimized || impl_->hidden || !impl_->focused || impl_->background;
    if (paused == impl_->paused) return;
    impl_->paused = paused;
    if (impl_->pauseListener) impl_->pauseListener(paused);
}

void Display::ReportFocus(bool focused) {
    impl_->focused = focused;
    UpdatePause();
}

bool Display::IsFullscreen() const {
    return impl_->window &&
           (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Display::SetFullscreen(bool on) {
    if (!impl_->window) return;
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("fullscreen could not be switched: ") + SDL_GetError());
}

bool Display::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: {
            const auto key = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                if (!e.key.repeat) SetFullscreen(!IsFullscreen());
                return true;
            }
            return false;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    impl_->focused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    impl_->focused = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    impl_->minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    impl_->minimized = false;
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    impl_->hidden = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    impl_->hidden = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    impl_->FitWindow();
                    if (impl_->engine && Engine::HasCurrent()) impl_->engine->SetScreenSize(Size());
                    break;
                default:
                    break;
            }
            UpdatePause();
            return false;
        // A phone may report only one of each pair, depending on the system.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            impl_->background = true;
            UpdatePause();
            return false;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            impl_->background = false;
            UpdatePause();
            return false;
        default:
            return false;
    }
}

}  // namespace platform
