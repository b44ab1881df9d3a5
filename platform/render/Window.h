#pragma once

#include <memory>
#include <string>

#include "platform/render/InputEvents.h"

namespace Platform {

/// The SDL window and its OpenGL ES 3.0 context, or an offscreen context of the same
/// kind (SDL's offscreen driver over EGL, rendering with Mesa's llvmpipe when there is
/// no GPU). Only the render module touches SDL.
class Window {
public:
    enum class Mode { Visible, Offscreen };
    struct Settings {
        Mode mode = Mode::Visible;
        std::string title = "Korvel Ball";
        int width = 414;
        int height = 896;
        int samples = 4;  // multisampling; 0 or 1 for none, dropped when not offered
        bool vsync = false;
    };

    /// Opens the window and makes its context current; null with a message in `aError`
    /// when SDL or GL cannot be had (the game then runs without drawing).
    [[nodiscard]] static std::unique_ptr<Window> Open(const Settings& aSettings,
                                                      std::string& aError);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] Mode GetMode() const { return _mode; }
    /// Drawable size in pixels.
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] int Samples() const { return _samples; }
    [[nodiscard]] const std::string& RendererName() const { return _rendererName; }

    /// Sends the pending device events to `aHandler` (resizes update the size first).
    void PumpEvents(const InputEventHandler& aHandler);
    /// Shows the frame drawn since the last call.
    void Present();

private:
    Window() = default;
    void RefreshSize();

    Mode _mode = Mode::Visible;
    void* _window = nullptr;   // SDL_Window
    void* _context = nullptr;  // SDL_GLContext
    int _width = 0;
    int _height = 0;
    int _samples = 0;
    std::string _rendererName;
};

}  // namespace Platform
