#include "platform/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>

namespace Platform {

namespace {

SDL_Window* AsWindow(void* aWindow) {
    return static_cast<SDL_Window*>(aWindow);
}

void RequestContext(int aSamples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, aSamples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, aSamples > 1 ? aSamples : 0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Settings& aSettings, std::string& aError) {
    // The driver must be chosen before the video subsystem starts; a visible window
    // takes the default (or $SDL_VIDEODRIVER) even after an offscreen run.
    if (aSettings.mode == Mode::Offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        aError = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    window->_mode = aSettings.mode;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (aSettings.mode == Mode::Visible) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    // Multisampling first; a device without it gets a plain context.
    for (const int samples : {aSettings.samples, 0}) {
        RequestContext(samples);
        window->_window =
            SDL_CreateWindow(aSettings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, aSettings.width, aSettings.height, flags);
        if (window->_window != nullptr) {
            window->_context = SDL_GL_CreateContext(AsWindow(window->_window));
            if (window->_context != nullptr) {
                break;
            }
            SDL_DestroyWindow(AsWindow(window->_window));
            window->_window = nullptr;
        }
        if (samples <= 1) {
            break;
        }
    }
    if (window->_context == nullptr) {
        aError = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;  // the destructor quits the video subsystem
    }
    SDL_GL_SetSwapInterval(aSettings.vsync ? 1 : 0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    window->_samples = samples;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->_rendererName = renderer != nullptr ? renderer : "unknown";
    window->RefreshSize();
    return window;
}

Window::~Window() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(AsWindow(_window));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(AsWindow(_window), &_width, &_height);
}

void Window::Present() {
    SDL_GL_SwapWindow(AsWindow(_window));
}

void Window::PumpEvents(const InputEventHandler& aHandler) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(AsWindow(_window), &windowWidth, &windowHeight);
    // Mouse positions come in window units; the surface may have more pixels (high DPI).
    const glm::vec2 scale(
        static_cast<float>(_width) / static_cast<float>(std::max(windowWidth, 1)),
        static_cast<float>(_height) / static_cast<float>(std::max(windowHeight, 1)));
    auto mousePoint = [&](int aX, int aY) {
        return glm::vec2(static_cast<float>(aX) * scale.x,
                         static_cast<float>(_height) - 1.0f - static_cast<float>(aY) * scale.y);
    };
    auto touchPoint = [&](float aX, float aY) {
        return glm::vec2(aX * static_cast<float>(_width),
                         (1.0f - aY) * static_cast<float>(_height));
    };
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        InputEvent out;
        switch (event.type) {
            case SDL_QUIT:
                out.kind = InputEvent::Kind::Quit;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) {
                    continue;
                }
                RefreshSize();
                out.kind = InputEvent::Kind::Resize;
                out.size = {_width, _height};
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as synthetic mouse events; they are handled as touches.
                if (event.button.button != SDL_BUTTON_LEFT ||
                    event.button.which == SDL_TOUCH_MOUSEID) {
                    continue;
                }
                out.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                             : InputEvent::Kind::PointerUp;
                out.position = mousePoint(event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) {
                    continue;
                }
                out.kind = InputEvent::Kind::PointerMove;
                out.position = mousePoint(event.motion.x, event.motion.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                out.kind = event.type == SDL_FINGERDOWN     ? InputEvent::Kind::TouchDown
                           : event.type == SDL_FINGERMOTION ? InputEvent::Kind::TouchMove
                                                            : InputEvent::Kind::TouchUp;
                out.position = touchPoint(event.tfinger.x, event.tfinger.y);
                out.touchId = static_cast<std::int64_t>(event.tfinger.fingerId);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (event.key.repeat != 0) {
                    continue;
                }
                out.kind =
                    event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                out.key = SDL_GetKeyName(event.key.keysym.sym);
                break;
            default:
                continue;
        }
        if (aHandler) {
            aHandler(out);
        }
    }
}

}  // namespace Platform
