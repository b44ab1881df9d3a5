/*
 * Owns the SDL window and its OpenGL ES context, and turns SDL events into device events. Open
 * starts SDL video if needed, makes the context, learns from it which device draws, and may make
 * it again with multisampling before it reads back the granted samples and the pixel size.
 * PumpEvents then relies on that size to convert pointer positions, and refreshes it when the
 * window changes. The context can be handed to another thread by releasing it on one and making it
 * current on the other.
 */
#include "platform/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
// Mesa's GL drivers keep some allocations until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by name, hence the C linkage. Each line is one pattern,
    // matched against the modules, functions and files in a leak's stack.
    return "leak:libGLX_mesa\nleak:libEGL_mesa\nleak:swrast_dri\nleak:libgallium\n"
           "leak:libLLVM\nleak:libglapi\nleak:libSDL2\n";
}
#endif

#include "platform/base/StartTimings.h"
#include "platform/input/FingerIds.h"

namespace Platform {

namespace {

SDL_Window* AsWindow(void* aWindow) {
    return static_cast<SDL_Window*>(aWindow);
}

// SDL reads these attributes when it creates the window and the context, so this has to run before
// both. The reset clears what an earlier attempt asked for.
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
    // A count of 1 is no multisampling, so 0 and 1 both ask for a plain context.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, aSamples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, aSamples > 1 ? aSamples : 0);
}

}  // namespace

// On success both handles are set; on failure both are null, so the caller can return or try again
// without cleaning up.
bool Window::CreateContext(const Settings& aSettings, int aSamples) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (aSettings.mode == Mode::Visible) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    // Multisampling first; a device without it gets a plain context.
    for (const int samples : {aSamples, 0}) {
        RequestContext(samples);
        _window =
            SDL_CreateWindow(aSettings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, aSettings.width, aSettings.height, flags);
        if (_window != nullptr) {
            _context = SDL_GL_CreateContext(AsWindow(_window));
            if (_context != nullptr) {
                return true;
            }
            // The attributes also shape the window itself, so the plain attempt needs a new window
            // rather than just a new context.
            SDL_DestroyWindow(AsWindow(_window));
            _window = nullptr;
        }
        // The first attempt was already plain, so a second would only repeat it. With 4 samples
        // the loop goes on to 0.
        if (samples <= 1) {
            break;
        }
    }
    return false;
}

// The context goes before the window it draws to. Clearing the handles makes a repeated call
// harmless, as when Open has already destroyed them and the destructor runs after a failed second
// attempt.
void Window::DestroyContext() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
        _context = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(AsWindow(_window));
        _window = nullptr;
    }
}

// Looks for a part of the name, since drivers add details such as versions around it.
bool Window::IsSoftwareRenderer() const {
    for (const char* name : {"llvmpipe", "softpipe", "SWR"}) {
        if (_rendererName.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The automatic setting is answered from _rendererName, so it means something only once a context
// has been made and its name read. An explicit 4 stays 4, while 1 becomes 0.
int Window::ResolveSamples(int aSetting) const {
    if (aSetting == AUTO_SAMPLES) {
        return IsSoftwareRenderer() ? 0 : DEFAULT_SAMPLES;
    }
    return aSetting > 1 ? aSetting : 0;
}

Result<std::unique_ptr<Window>> Window::Open(const Settings& aSettings) {
    // SDL video stays up once started (a later window reuses it, and GL drivers stay
    // loaded until the process ends); it restarts only to change between offscreen and
    // visible, since the driver is chosen when it starts: a visible window takes the
    // default (or $SDL_VIDEODRIVER).
    static std::optional<Mode> started;
    if (started && *started != aSettings.mode) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        started.reset();
    }
    if (!started) {
        // The driver hint is read while video starts, so it has to be set or reset before
        // SDL_InitSubSystem.
        if (aSettings.mode == Mode::Offscreen) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        } else {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            // `started` is still empty here, so the next Open tries to start video again.
            return Failure{std::string("cannot start SDL video: ") + SDL_GetError()};
        }
        StartTimings::Mark("video started");
        // Our own hold on the GL library, so destroying a window never unloads it.
        SDL_GL_LoadLibrary(nullptr);
        StartTimings::Mark("GL library loaded");
        started = aSettings.mode;
    }
    std::unique_ptr<Window> window(new Window());
    window->_mode = aSettings.mode;
    // Which device draws is known only once a context exists. The automatic choice starts
    // without multisampling, what a software rasteriser keeps (its multisampled buffers
    // would be four times the memory to clear, for nothing), and starts again with it on
    // a GPU, whose contexts come quickly.
    const bool automatic = aSettings.samples == AUTO_SAMPLES;
    if (!window->CreateContext(aSettings, automatic ? 0 : aSettings.samples)) {
        return Failure{std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError()};
    }
    StartTimings::Mark("GL context made");
    // glGetString needs a current context, which SDL_GL_CreateContext has just provided. It may
    // return null, which a std::string cannot be assigned from.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->_rendererName = renderer != nullptr ? renderer : "unknown";
    // On a GPU this resolves to DEFAULT_SAMPLES and the context is replaced. The name read from
    // the first context is kept, as the device is the same.
    if (automatic && window->ResolveSamples(AUTO_SAMPLES) > 1) {
        window->DestroyContext();
        if (!window->CreateContext(aSettings, DEFAULT_SAMPLES)) {
            return Failure{std::string("cannot create an OpenGL ES 3.0 context: ") +
                           SDL_GetError()};
        }
    }
    window->_vsync = aSettings.vsync;
    // The swap interval belongs to the current context, so it is set after the last one is made.
    SDL_GL_SetSwapInterval(aSettings.vsync ? 1 : 0);
    // Asks the context what it really has: CreateContext may have fallen back to none, and a
    // driver may grant another count than requested.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    window->_samples = samples;
    window->RefreshSize();
    return window;
}

Window::~Window() {
    DestroyContext();
}

// Stores the size in pixels, which on a high-DPI display is larger than the window size SDL uses
// for mouse positions.
void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(AsWindow(_window), &_width, &_height);
}

void Window::Present() {
    SDL_GL_SwapWindow(AsWindow(_window));
}

// A context can be current on one thread at a time, so the thread that holds it calls this before
// another calls MakeContextCurrent.
void Window::ReleaseContext() {
    SDL_GL_MakeCurrent(AsWindow(_window), nullptr);
}

void Window::MakeContextCurrent() {
    SDL_GL_MakeCurrent(AsWindow(_window), static_cast<SDL_GLContext>(_context));
    // SDL sets the swap interval through the current context: set it again on this thread.
    SDL_GL_SetSwapInterval(_vsync ? 1 : 0);
}

namespace {

// Letters, digits and function keys are mapped by their distance from the first of their run, so
// Key has to keep A to Z, Digit0 to Digit9 and F1 to F12 consecutive. SDLK_d is 3 past SDLK_a and
// gives Key::A + 3.
Key KeyOf(SDL_Keycode aCode) {
    if (aCode >= SDLK_a && aCode <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (aCode - SDLK_a));
    }
    if (aCode >= SDLK_0 && aCode <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (aCode - SDLK_0));
    }
    if (aCode >= SDLK_F1 && aCode <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (aCode - SDLK_F1));
    }
    switch (aCode) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            return Key::Unknown;
    }
}

}  // namespace

// Empties the SDL queue, passing on translated events in order, and returns true if a quit request
// was among them.
bool Window::PumpEvents(const std::function<void(const DeviceEvent&)>& aHandler) {
    using Type = DeviceEvent::Type;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(AsWindow(_window), &windowWidth, &windowHeight);
    // Mouse positions come in window units; the surface may have more pixels (high DPI).
    const glm::vec2 scale(
        static_cast<float>(_width) / static_cast<float>(std::max(windowWidth, 1)),
        static_cast<float>(_height) / static_cast<float>(std::max(windowHeight, 1)));
    // SDL counts y from the top, device events from the bottom. In a 400 by 300 window with an 800
    // by 600 surface the scale is 2, so (100, 50) becomes (200, 600 - 100) = (200, 500).
    auto mousePoint = [&](int aX, int aY) {
        return glm::vec2(static_cast<float>(aX) * scale.x,
                         static_cast<float>(_height) - static_cast<float>(aY) * scale.y);
    };
    // Finger positions arrive as fractions of the window, so they need no scale: (0.5, 0.25) on
    // 800 by 600 pixels gives (400, 450).
    auto touchPoint = [&](float aX, float aY) {
        return glm::vec2(aX * static_cast<float>(_width),
                         (1.0f - aY) * static_cast<float>(_height));
    };
    // Without a handler the queue is still drained, and sizes and quit requests are still noticed.
    auto send = [&](const DeviceEvent& aEvent) {
        if (aHandler) {
            aHandler(aEvent);
        }
    };
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                // Only noted, so that events queued behind the quit request are still delivered.
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Refreshed first, so the event carries the new pixel size and later touches
                    // in this loop use it.
                    RefreshSize();
                    send(DeviceEvent::Screen(_width, _height));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as synthetic mouse events; they count as touches only.
                if (event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID) {
                    send(DeviceEvent::Pointer(
                        event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                        mousePoint(event.button.x, event.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves are passed on whether or not a button is held.
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    send(DeviceEvent::Pointer(Type::PointerMove,
                                              mousePoint(event.motion.x, event.motion.y)));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Device finger ids are large numbers; the game sees 0, 1, 2, ...
                const SDL_FingerID finger = event.tfinger.fingerId;
                const int id = event.type == SDL_FINGERDOWN ? FingerIds::Down(finger)
                               : event.type == SDL_FINGERUP ? FingerIds::Up(finger)
                                                            : FingerIds::Find(finger);
                // A negative id means the finger has no number, and its event is dropped.
                if (id >= 0) {
                    send(DeviceEvent::Touch(event.type == SDL_FINGERDOWN     ? Type::TouchDown
                                            : event.type == SDL_FINGERMOTION ? Type::TouchMove
                                                                             : Type::TouchUp,
                                            id, touchPoint(event.tfinger.x, event.tfinger.y)));
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Holding a key makes SDL repeat the key-down event; dropping repeats leaves one
                // KeyDown per press. Keys without a mapping are still sent, as Key::Unknown.
                if (event.key.repeat == 0) {
                    send(DeviceEvent::Keyboard(
                        event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp,
                        KeyOf(event.key.keysym.sym)));
                }
                break;
            default:
                break;
        }
    }
    return quit;
}

}  // namespace Platform
