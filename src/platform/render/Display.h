#pragma once
/// The screen the game draws on, and the engine's drawing phase.
///  - Window mode: a resizable window (default 1280×800) with SDL's accelerated renderer, or the
///    software renderer when there is none, when the accelerated one is OpenGL drawn on the CPU
///    (our software path is several times cheaper there) or when asked; one log line names the
///    renderer in use; F11 and Alt+Enter toggle fullscreen; focus loss, minimising, hiding and a
///    phone's move to the background are reported as an application pause (and their end as
///    resume).
///  - Headless mode: the software renderer on an off-screen surface; no video driver needed.
/// The software renderer draws the same pixels in both modes, so captures compare.
/// Draw() renders the frame; Present() shows it. Capture and SavePng read the frame drawn last,
/// so call them between the two (headless frames stay readable until the next draw).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/render/FrameImage.h"
#include "platform/render/Painter.h"

union SDL_Event;

namespace platform {

class Engine;

struct DisplayOptions {
    int width = 1280, height = 800;
    bool headless = false;
    bool softwareRenderer = false;     // also in a window
    bool acceleratedRenderer = false;  // SDL's accelerated one even on a CPU OpenGL driver
    std::string title = "Lixo no Lugar";
    std::string fontDirectory;  // empty: the system's Comic Neue folder
};

/// Whether an OpenGL renderer string (GL_RENDERER) names a driver that draws on the CPU.
bool IsCpuGlDriver(std::string_view glRenderer);

class Display : public EngineSystem {
  public:
    /// Opens the window or the off-screen surface. Throws std::runtime_error with what went
    /// wrong and what to do (for example, no video device: run with --headless).
    static std::unique_ptr<Display> Create(const DisplayOptions& options);
    ~Display() override;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Joins `engine`'s frame loop (its Draw phase) and gives it the screen size. A display
    /// attached to an engine must be destroyed while that engine is alive, or detached first.
    void Attach(Engine& engine);
    void Detach();

    void Draw() override;
    void Present();

    /// Window, key and app events: handles fullscreen keys (returns true: consumed), resizes
    /// and focus changes (returns false: others may look at them too).
    bool HandleEvent(const SDL_Event& event);
    /// Called with true when the game loses focus or is minimised, false when it is back.
    void SetPauseListener(std::function<void(bool paused)> listener);
    /// Focus lost or gained as a window's focus event reports it (scripted runs, headless too).
    void ReportFocus(bool focused);

    void SetFullscreen(bool on);
    bool IsFullscreen() const;
    bool IsHeadless() const;
    bool IsSoftware() const;
    std::string RendererName() const;
    /// The game's size in pixels: the frame's, or its band when letterboxed (see Letterbox.h).
    Vec2 Size() const;
    /// The whole frame in pixels (what Capture and SavePng read).
    Vec2 FrameSize() const;
    /// A window pixel (top-left origin) as a pixel of the game's area.
    Vec2 ToGame(Vec2 windowPixels) const;
    /// Frame pixels per window point, along x and y: mouse positions come in points, which are
    /// pixels except on a high-density window (a phone's browser).
    Vec2 PixelsPerPoint() const;

    FrameImage Capture() const;
    /// Writes the last drawn frame as PNG; throws std::runtime_error naming the file on failure.
    void SavePng(const std::string& path) const;
    Painter::Stats LastFrameStats() const;

    struct Impl;  // opaque: the SDL objects

  private:
    explicit Display(std::unique_ptr<Impl> impl);
    void UpdatePause();
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
