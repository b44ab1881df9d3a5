#pragma once

#include <memory>
#include <string>

#include <functional>

#include "platform/base/Result.h"
#include "platform/input/DeviceEvent.h"

namespace Platform {

/// The SDL window and its OpenGL ES 3.0 context, or an offscreen context of the same
/// kind (SDL's offscreen driver over EGL, rendering with Mesa's llvmpipe when there is
/// no GPU). Only the render module touches SDL.
class Window {
public:
    enum class Mode { Visible, Offscreen };
    static constexpr int AUTO_SAMPLES = -1;
    static constexpr int DEFAULT_SAMPLES = 4;
    struct Settings {
        Mode mode = Mode::Visible;
        std::string title = "Korvel Ball";
        int width = 414;
        int height = 896;
        /// Multisampling: AUTO_SAMPLES takes 4 on a GPU and none on a software rasteriser
        /// (where it would cost more than the frame budget); 0 or 1 for none. Dropped
        /// when the device does not offer it.
        int samples = AUTO_SAMPLES;
        bool vsync = false;
    };

    /// Opens the window and makes its context current; fails when SDL or GL cannot be
    /// had (the game then runs without drawing).
    static Result<std::unique_ptr<Window>> Open(const Settings& aSettings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] Mode GetMode() const { return _mode; }
    /// Drawable size in pixels.
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] int Samples() const { return _samples; }
    [[nodiscard]] const std::string& RendererName() const { return _rendererName; }
    /// Mesa's llvmpipe or softpipe: the picture is drawn by the CPU.
    [[nodiscard]] bool IsSoftwareRenderer() const;
    /// The samples to use for a setting (resolving AUTO_SAMPLES for this device).
    [[nodiscard]] int ResolveSamples(int aSetting) const;

    /// Sends the pending device events to `aHandler` in the input layer's terms: the
    /// left mouse button is the primary pointer, fingers are touches by id, positions
    /// are surface pixels from the bottom-left, a resize is a `ScreenSize` event (the
    /// size is updated first). True when the player closed the window.
    bool PumpEvents(const std::function<void(const DeviceEvent&)>& aHandler);
    /// Shows the frame drawn since the last call.
    void Present();

    /// Hands the context over between threads: `ReleaseContext` on the thread that has it
    /// current, then `MakeContextCurrent` on the one that draws from then on (a GL context
    /// is current on one thread at a time).
    void ReleaseContext();
    void MakeContextCurrent();

private:
    Window() = default;
    void RefreshSize();
    [[nodiscard]] bool CreateContext(const Settings& aSettings, int aSamples);
    void DestroyContext();

    Mode _mode = Mode::Visible;
    void* _window = nullptr;   // SDL_Window
    void* _context = nullptr;  // SDL_GLContext
    int _width = 0;
    int _height = 0;
    int _samples = 0;
    bool _vsync = false;
    std::string _rendererName;
};

}  // namespace Platform
