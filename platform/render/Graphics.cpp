#include "platform/render/Graphics.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/base/StartTimings.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/EdgeSmoothing.h"
#include "platform/render/GlFrame.h"
#include "platform/render/LiveList.h"
#include "platform/render/RenderState.h"
#include "platform/render/Surface.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

/// A framebuffer with a colour texture (sampled by passes) or, when multisampled, colour
/// renderbuffers; plus depth.
struct Target {
    GLuint framebuffer = 0;
    GLuint colorTexture = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
    bool inUse = false;

    void Create(int aWidth, int aHeight, int aSamples, bool aDepth) {
        Destroy();
        width = aWidth;
        height = aHeight;
        samples = aSamples;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (aSamples > 1) {
            glGenRenderbuffers(1, &colorBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, aSamples, GL_RGBA8, aWidth, aHeight);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      colorBuffer);
        } else {
            glGenTextures(1, &colorTexture);
            glBindTexture(GL_TEXTURE_2D, colorTexture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, aWidth, aHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   colorTexture, 0);
        }
        if (aDepth) {
            glGenRenderbuffers(1, &depthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
            if (aSamples > 1) {
                glRenderbufferStorageMultisample(GL_RENDERBUFFER, aSamples, GL_DEPTH_COMPONENT24,
                                                 aWidth, aHeight);
            } else {
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, aWidth, aHeight);
            }
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      depthBuffer);
        }
    }
    void Destroy() {
        if (framebuffer != 0) {
            glDeleteFramebuffers(1, &framebuffer);
        }
        if (colorTexture != 0) {
            glDeleteTextures(1, &colorTexture);
        }
        if (colorBuffer != 0) {
            glDeleteRenderbuffers(1, &colorBuffer);
        }
        if (depthBuffer != 0) {
            glDeleteRenderbuffers(1, &depthBuffer);
        }
        *this = {};
    }
};

struct State {
    std::unique_ptr<Window> window;
    std::unique_ptr<Gl::FrameRenderer> renderer;
    std::unique_ptr<Gl::EdgeSmoothing> smoothing;  // made on first use
    bool smoothingFailed = false;                  // it did not compile (reported once)
    Target frame;         // offscreen drawing surface (multisampled when offered)
    Target resolved;      // single-sampled copy of `frame` for reading back
    Target multisampled;  // where a camera with image effects draws, when multisampling
    std::vector<Target> temporaries;
    int offscreenSamples = 0;
    GLuint picture = 0;  // while smoothing: the framebuffer the cameras draw into
    Graphics::Overlay overlay;
    bool unshown = false;   // the window's back buffer holds a frame not yet presented
    bool drawnAny = false;  // a frame has been drawn since the device opened
    // A window being opened on another thread, until `FinishOpening` takes it; then how
    // that opening went.
    struct Opening {
        Window::Settings settings;  // as asked for
        std::thread thread;
        // Written by the thread, read once it has been joined.
        std::unique_ptr<Window> window;
        std::unique_ptr<Gl::FrameRenderer> renderer;
        std::string error;

        ~Opening() {
            if (thread.joinable()) {
                thread.join();  // never left running, even by a process that ends first
            }
        }
    };
    std::unique_ptr<Opening> opening;
    Result<void> opened;
};

// The graphics device: SDL video and a GL context are the process's, and reopening them
// for each runtime would cost more than a test does, so the device stays open across
// runtimes until `Graphics::Close`. It holds no game state: what it draws comes from
// the runtime's live lists.
State& S() {
    static State state;
    return state;
}

RenderState& R() {
    return Current<RenderState>::Get();
}

/// The framebuffer the picture ends up in: the window's, or the offscreen surface.
GLuint FrameFramebuffer() {
    return S().frame.framebuffer;  // 0 (the window) when not offscreen
}

/// The framebuffer the cameras' picture goes to: the frame's, or the edge-smoothing
/// pass's source while a frame is smoothed.
GLuint PictureFramebuffer() {
    return S().picture != 0 ? S().picture : FrameFramebuffer();
}

int PictureSamples() {
    const State& s = S();
    if (!s.window) {
        return 0;
    }
    return s.window->GetMode() == Window::Mode::Offscreen ? s.offscreenSamples
                                                          : s.window->Samples();
}

/// Draws `aCamera` into the temporary `aTarget`, multisampled and resolved when the frame
/// is multisampled, so its image effects see smooth edges too.
void DrawCameraInto(const Camera& aCamera, const RenderTexture& aTarget) {
    State& s = S();
    const Target& target = s.temporaries[aTarget.id - 1];
    const int samples = PictureSamples();
    if (samples <= 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        s.renderer->DrawCamera(aCamera, target.width, target.height, true, R().settings,
                               R().stats);
        return;
    }
    if (s.multisampled.width != target.width || s.multisampled.height != target.height ||
        s.multisampled.samples != samples) {
        s.multisampled.Create(target.width, target.height, samples, true);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, s.multisampled.framebuffer);
    s.renderer->DrawCamera(aCamera, target.width, target.height, true, R().settings, R().stats);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.multisampled.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// The edge-smoothing pass, compiled when first asked for; false when it cannot be had.
bool EnsureSmoothing() {
    State& s = S();
    if (!s.smoothing && !s.smoothingFailed) {
        auto smoothing = std::make_unique<Gl::EdgeSmoothing>();
        if (Result<void> ready = smoothing->Init(); ready) {
            s.smoothing = std::move(smoothing);
        } else {
            s.smoothingFailed = true;
            Diagnostics::Warning("Edges are drawn unsmoothed: " + ready.Error());
        }
    }
    return s.smoothing != nullptr;
}

void EnsureOffscreenSurface() {
    State& s = S();
    if (!s.window || s.window->GetMode() != Window::Mode::Offscreen) {
        return;
    }
    if (s.frame.width != Surface::Width() || s.frame.height != Surface::Height()) {
        s.frame.Create(Surface::Width(), Surface::Height(), s.offscreenSamples, true);
        s.resolved.Create(Surface::Width(), Surface::Height(), 0, false);
    }
}

void ReleaseTemporaries() {
    for (Target& target : S().temporaries) {
        target.inUse = false;
    }
}

/// The active cameras by depth, equal depths in the order they became live: an insertion
/// sort into the runtime's scratch list (a handful of cameras; no temporary buffer).
const std::vector<Camera*>& CamerasInOrder() {
    std::vector<Camera*>& cameras = R().camerasInOrder;
    cameras.clear();
    for (Camera* camera : LiveList<Camera>::All()) {
        if (camera->IsActiveAndEnabled()) {
            auto at = cameras.end();
            while (at != cameras.begin() && (*(at - 1))->depth > camera->depth) {
                --at;
            }
            cameras.insert(at, camera);
        }
    }
    return cameras;
}

/// The camera's active image effects in component order, in the runtime's scratch list
/// (refilled per camera; a frame with filters allocates nothing once warm).
const std::vector<ImageEffect*>& EffectsOf(const Camera& aCamera) {
    std::vector<ImageEffect*>& effects = R().cameraEffects;
    effects.clear();
    for (const auto& component : aCamera.Object().Components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.get());
        if (effect != nullptr && effect->IsActiveAndEnabled()) {
            effects.push_back(effect);
        }
    }
    return effects;
}

void DrawOverlay(int aWidth, int aHeight) {
    if (S().overlay.draw) {
        glBindFramebuffer(GL_FRAMEBUFFER, FrameFramebuffer());
        glViewport(0, 0, aWidth, aHeight);
        S().overlay.draw(aWidth, aHeight);
    }
}

/// Draws every camera into the frame's framebuffer, then the overlay.
void DrawFrame() {
    State& s = S();
    R().stats = {};
    const int width = Surface::Width();
    const int height = Surface::Height();
    const std::vector<Camera*>& cameras = CamerasInOrder();
    if (!s.renderer) {
        // No GL: the passes' own logic still runs every frame.
        for (Camera* camera : cameras) {
            for (ImageEffect* effect : EffectsOf(*camera)) {
                RenderTexture source{width, height, 0};
                RenderTexture destination{width, height, 0};
                effect->OnRenderImage(source, destination);
            }
        }
        R().stats.cameras = static_cast<int>(cameras.size());
        return;
    }
    EnsureOffscreenSurface();
    s.renderer->BeginFrame();
    // Smoothed by the pass: the cameras draw into a work image that the pass then draws
    // into the frame.
    RenderTexture picture;
    if (R().settings.edgeSmoothing && PictureSamples() <= 1 && !cameras.empty() &&
        EnsureSmoothing()) {
        picture = Graphics::GetTemporary(width, height);
        s.picture = s.temporaries[picture.id - 1].framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, PictureFramebuffer());
    if (cameras.empty()) {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    bool first = true;
    for (Camera* camera : cameras) {
        // The first camera clears to its background; later ones draw over it.
        const std::vector<ImageEffect*>& effects = EffectsOf(*camera);
        if (effects.empty()) {
            glBindFramebuffer(GL_FRAMEBUFFER, PictureFramebuffer());
            s.renderer->DrawCamera(*camera, width, height, first, R().settings, R().stats);
        } else {
            RenderTexture source = Graphics::GetTemporary(width, height);
            DrawCameraInto(*camera, source);
            for (std::size_t i = 0; i < effects.size(); ++i) {
                const bool last = i + 1 == effects.size();
                RenderTexture destination =
                    last ? RenderTexture{width, height, 0} : Graphics::GetTemporary(width, height);
                effects[i]->OnRenderImage(source, destination);
                Graphics::ReleaseTemporary(source);
                source = destination;
            }
        }
        first = false;
        ++R().stats.cameras;
    }
    if (picture.id != 0) {
        s.picture = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, FrameFramebuffer());
        s.smoothing->Draw(s.temporaries[picture.id - 1].colorTexture, width, height);
        Graphics::ReleaseTemporary(picture);
    }
    DrawOverlay(width, height);
    ReleaseTemporaries();
    s.renderer->GetResources().Collect();
}

Image ReadBack() {
    State& s = S();
    Image image;
    image.width = Surface::Width();
    image.height = Surface::Height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (s.frame.framebuffer != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.frame.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolved.framebuffer);
        glBlitFramebuffer(0, 0, image.width, image.height, 0, 0, image.width, image.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, s.resolved.framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, FrameFramebuffer());
    return image;
}

/// The opening's first half, on a thread of its own: the window, its context and the
/// renderer's programs, the context then let go. Touches nothing but `aOpening`.
void OpenWindowAndRenderer(const Window::Settings& aSettings, State::Opening& aOpening) {
    Result<std::unique_ptr<Window>> window = Window::Open(aSettings);
    if (!window) {
        aOpening.error = window.Error();
        return;
    }
    auto renderer = std::make_unique<Gl::FrameRenderer>();
    if (Result<void> ready = renderer->Init(); !ready) {
        aOpening.error = ready.Error();
        return;  // the renderer, then the window, go while their context is current
    }
    StartTimings::Mark("renderer ready");
    (*window)->ReleaseContext();
    aOpening.window = std::move(*window);
    aOpening.renderer = std::move(renderer);
}

/// The opening's second half, on the thread that draws: the context made current there,
/// the surface's size.
Result<void> CompleteOpening(State::Opening& aOpening) {
    State& s = S();
    if (!aOpening.window) {
        return Failure{aOpening.error};
    }
    const Window::Settings& settings = aOpening.settings;
    aOpening.window->MakeContextCurrent();
    s.window = std::move(aOpening.window);
    s.renderer = std::move(aOpening.renderer);
    if (settings.mode == Window::Mode::Offscreen) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        s.offscreenSamples =
            std::min(s.window->ResolveSamples(settings.samples), static_cast<int>(maxSamples));
        Surface::Resize(settings.width, settings.height);
    } else {
        Surface::Resize(s.window->Width(), s.window->Height());
    }
    if (RenderState* state = Current<RenderState>::Find()) {
        state->announceSize = true;
    }
    return {};
}

}  // namespace

Result<void> Graphics::Open(const Window::Settings& aSettings) {
    OpenInBackground(aSettings);
    return FinishOpening();
}

void Graphics::OpenInBackground(const Window::Settings& aSettings) {
    Close();
    State& s = S();
    Window::Settings settings = aSettings;
    if (settings.mode == Window::Mode::Offscreen) {
        // The context only needs a tiny surface; drawing goes to framebuffers.
        settings.width = settings.height = 16;
        settings.samples = 0;
    }
    s.opening = std::make_unique<State::Opening>();
    s.opening->settings = aSettings;
    s.opening->thread = std::thread(&OpenWindowAndRenderer, settings, std::ref(*s.opening));
}

Result<void> Graphics::FinishOpening() {
    State& s = S();
    if (s.opening) {
        const std::unique_ptr<State::Opening> opening = std::move(s.opening);
        opening->thread.join();
        s.opened = CompleteOpening(*opening);
    }
    return s.opened;
}

void Graphics::Close() {
    State& s = S();
    static_cast<void>(FinishOpening());  // an opening under way ends before it is closed
    s.opened = {};
    if (!s.window) {
        return;
    }
    // GL objects go before the context they live in.
    s.frame.Destroy();
    s.resolved.Destroy();
    s.multisampled.Destroy();
    for (Target& target : s.temporaries) {
        target.Destroy();
    }
    s.temporaries.clear();
    if (S().overlay.release) {
        S().overlay.release();
    }
    s.smoothing.reset();
    s.smoothingFailed = false;
    s.renderer.reset();
    s.window.reset();
    s.unshown = false;
    s.drawnAny = false;
}

Graphics::Backend Graphics::GetBackend() {
    return S().renderer ? Backend::OpenGL : Backend::None;
}

const Window* Graphics::GetWindow() {
    return S().window.get();
}

int Graphics::FrameSamples() {
    return PictureSamples();
}

RenderSettings& Graphics::Settings() {
    return R().settings;
}

const FrameStats& Graphics::LastFrame() {
    return R().stats;
}

bool Graphics::QuitRequested() {
    return R().quitRequested;
}

void Graphics::RenderFrame() {
    State& s = S();
    static_cast<void>(FinishOpening());  // the caller hears of a failure from FinishOpening
    const bool visible = s.renderer && s.window->GetMode() == Window::Mode::Visible;
    if (visible && s.unshown) {
        // The last frame was rasterised while this one ran; showing it waits only for
        // what is left of that. Presenting right after the draw calls would wait for all
        // of it, with nothing else to do.
        s.window->Present();
        s.unshown = false;
    }
    DrawFrame();
    if (!s.renderer) {
        return;
    }
    const bool first = !s.drawnAny;
    s.drawnAny = true;
    if (first && !visible && StartTimings::Enabled()) {
        glFinish();
        StartTimings::Mark("first frame drawn");
    }
    if (R().captureReceiver) {
        // One-shot: clear it first, so the receiver may ask for the next frame.
        auto receiver = std::move(R().captureReceiver);
        R().captureReceiver = nullptr;
        receiver(ReadBack());
    }
    if (!visible) {
        return;
    }
    if (first) {
        // The first picture is shown at once: there is no frame before it to overlap.
        s.window->Present();
        StartTimings::Mark("first frame drawn");
    } else {
        glFlush();  // the rasteriser starts on the frame now, not when it is presented
        s.unshown = true;
    }
}

std::optional<Image> Graphics::RenderToImage() {
    static_cast<void>(FinishOpening());
    if (!HasGL()) {
        return std::nullopt;
    }
    DrawFrame();
    return ReadBack();
}

void Graphics::Finish() {
    if (HasGL()) {
        glFinish();
    }
}

void Graphics::CaptureNextFrame(std::function<void(const Image&)> aReceiver) {
    R().captureReceiver = std::move(aReceiver);
}

void Graphics::Blit(const RenderTexture& aSource, const RenderTexture& aDestination,
                    const Material* aMaterial) {
    State& s = S();
    if (!s.renderer || aSource.id == 0 || aSource.id > s.temporaries.size()) {
        return;  // nothing to draw from (no GL, or the screen itself)
    }
    const Target& source = s.temporaries[aSource.id - 1];
    GLuint framebuffer = PictureFramebuffer();
    if (aDestination.id != 0 && aDestination.id <= s.temporaries.size()) {
        framebuffer = s.temporaries[aDestination.id - 1].framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    s.renderer->Blit(source.colorTexture, aMaterial, aDestination.width, aDestination.height,
                     R().stats);
}

RenderTexture Graphics::GetTemporary(int aWidth, int aHeight) {
    State& s = S();
    aWidth = std::max(aWidth, 1);
    aHeight = std::max(aHeight, 1);
    if (!s.renderer) {
        return {aWidth, aHeight, 0};
    }
    for (std::size_t i = 0; i < s.temporaries.size(); ++i) {
        Target& target = s.temporaries[i];
        if (!target.inUse && target.width == aWidth && target.height == aHeight) {
            target.inUse = true;
            return {aWidth, aHeight, static_cast<unsigned>(i + 1)};
        }
    }
    Target target;
    target.Create(aWidth, aHeight, 0, true);
    target.inUse = true;
    s.temporaries.push_back(target);
    return {aWidth, aHeight, static_cast<unsigned>(s.temporaries.size())};
}

void Graphics::ReleaseTemporary(const RenderTexture& aTexture) {
    State& s = S();
    if (aTexture.id != 0 && aTexture.id <= s.temporaries.size()) {
        s.temporaries[aTexture.id - 1].inUse = false;
    }
}

RenderState::RenderState() {
    if (!S().window) {
        Surface::Reset();  // with a window or context open, the surface keeps its size
    }
    ReleaseTemporaries();
}

RenderState::~RenderState() = default;

void RenderState::PumpEvents() {
    State& s = S();
    if (s.window && announceSize) {
        Input::FeedFromDevice(DeviceEvent::Screen(Surface::Width(), Surface::Height()));
        announceSize = false;
    }
    if (s.window) {
        quitRequested = s.window->PumpEvents([](const DeviceEvent& aEvent) {
            if (aEvent.type == DeviceEvent::Type::ScreenSize) {
                Surface::Resize(static_cast<int>(aEvent.position.x),
                                static_cast<int>(aEvent.position.y));
            }
            Input::FeedFromDevice(aEvent);
        }) || quitRequested;
    }
}

void RenderState::AdvanceAnimators() {
    // Weak handles: an animation event may destroy another animated object at once.
    std::vector<Ref<Animator>>& animators = animatorsToAdvance;
    animators.assign(LiveList<Animator>::All().begin(), LiveList<Animator>::All().end());
    for (const Ref<Animator>& animator : animators) {
        if (animator && animator->IsActiveAndEnabled()) {
            animator->Advance(Time::DeltaTime());
        }
    }
    animators.clear();
}

void Graphics::SetOverlay(Overlay aOverlay) {
    if (S().overlay.release && HasGL()) {
        S().overlay.release();
    }
    S().overlay = std::move(aOverlay);
}

std::optional<Image> RenderOffscreen(int aWidth, int aHeight) {
    if (!Graphics::HasGL()) {
        static bool tried = false;
        if (tried) {
            return std::nullopt;
        }
        tried = true;
        Window::Settings settings;
        settings.mode = Window::Mode::Offscreen;
        if (const Result<void> opened = Graphics::Open(settings); !opened) {
            Diagnostics::Warning("No offscreen OpenGL ES 3.0: " + opened.Error());
            return std::nullopt;
        }
    }
    if (Surface::Width() != aWidth || Surface::Height() != aHeight) {
        Surface::Resize(aWidth, aHeight);
        Input::Feed(DeviceEvent::Screen(aWidth, aHeight));
    }
    return Graphics::RenderToImage();
}

}  // namespace Platform
