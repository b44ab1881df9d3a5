#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Window.h"

namespace Platform {

class Material;

/// Look of the lit surfaces, shared by every camera.
struct RenderSettings {
    glm::vec3 ambientSky{0.40f, 0.43f, 0.50f};
    glm::vec3 ambientGround{0.20f, 0.18f, 0.18f};
    float rim = 0.35f;
    /// Reflection strength while a reflection probe is live.
    float reflection = 0.6f;
    /// Where the frame is not multisampled, one edge-smoothing pass over the cameras'
    /// picture (the overlay stays sharp). Off by default: on a software rasteriser the pass
    /// costs far more than its share of the frame (bench/README.md), and a GPU multisamples.
    bool edgeSmoothing = false;
};

/// What the last frame drew (for tests and benchmarks).
struct FrameStats {
    int cameras = 0;
    int objects = 0;    // renderer sub-meshes drawn
    /// Instanced batches, single transparent draws, particle and blit draws (the frame's
    /// edge-smoothing pass is not counted).
    int drawCalls = 0;
    int particles = 0;
    int triangles = 0;  // of the meshes drawn, every instance counted
};

/// The process-wide renderer. Without `Open` (or when it fails) the backend is `None`:
/// the game runs unchanged and nothing is drawn. With GL, every frame's `Render` stage
/// draws each live camera (in depth order) into the window or, offscreen, into an image
/// of the `Surface` size, then the overlay. Edges are smoothed by multisampling where the
/// device offers it cheaply (a GPU; a camera with image effects draws multisampled and is
/// resolved for its effects), or, when asked (`RenderSettings::edgeSmoothing`), by one
/// edge-smoothing pass over the cameras' picture.
class Graphics {
public:
    enum class Backend { None, OpenGL };

    /// Opens the window (or offscreen context); on failure the backend stays `None`.
    /// Reopening closes the previous one first.
    static Result<void> Open(const Window::Settings& aSettings);
    /// Starts opening on a thread of its own (SDL's video, the GL driver, the context:
    /// most of a start's time) while the caller goes on making its scenes and running the
    /// first frame's updates; the first frame drawn (or `FinishOpening`) waits for it and
    /// completes it on the calling thread, which draws from then on. Until then the
    /// backend is `None`. Reopening closes the previous one first.
    static void OpenInBackground(const Window::Settings& aSettings);
    /// Completes an opening under way (waiting for it) and returns how the last opening
    /// went; success when none was started.
    static Result<void> FinishOpening();
    static void Close();
    [[nodiscard]] static Backend GetBackend();
    [[nodiscard]] static bool HasGL() { return GetBackend() == Backend::OpenGL; }
    /// The open window; null without GL.
    [[nodiscard]] static const Window* GetWindow();
    /// Samples per pixel of the frame's picture; 0 when it is not multisampled.
    [[nodiscard]] static int FrameSamples();
    [[nodiscard]] static RenderSettings& Settings();
    [[nodiscard]] static const FrameStats& LastFrame();

    /// The window has been closed by the player.
    [[nodiscard]] static bool QuitRequested();

    /// Draws every camera and shows the frame. The `Render` stage calls it.
    static void RenderFrame();
    /// Draws every camera and reads the picture back instead of showing it; nothing
    /// without GL.
    [[nodiscard]] static std::optional<Image> RenderToImage();
    /// Waits until the GPU has finished the frames drawn so far (benchmarks time this).
    static void Finish();
    /// `aReceiver` gets the picture of the next frame drawn (one-shot).
    static void CaptureNextFrame(std::function<void(const Image&)> aReceiver);

    // Full-screen passes ------------------------------------------------------------------
    /// Draws `aSource` into `aDestination` through `aMaterial`'s shader with its
    /// parameters (a plain copy without a material or when its shader cannot be used).
    static void Blit(const RenderTexture& aSource, const RenderTexture& aDestination,
                     const Material* aMaterial = nullptr);
    /// A work image of the given size, until `ReleaseTemporary` or the end of the frame.
    [[nodiscard]] static RenderTexture GetTemporary(int aWidth, int aHeight);
    static void ReleaseTemporary(const RenderTexture& aTexture);

    // Overlays ----------------------------------------------------------------------------
    /// Something drawn over the cameras' picture every frame (the UI): `draw` runs with
    /// the frame's framebuffer bound and gets its size; `release` runs before the GL
    /// context goes, so GL objects made in `draw` can be deleted. Kept with the device,
    /// across runtimes.
    struct Overlay {
        std::function<void(int aWidth, int aHeight)> draw;
        std::function<void()> release;
    };
    static void SetOverlay(Overlay aOverlay);
};

/// Renders the loaded scenes offscreen at `aWidth` × `aHeight` and returns the pixels;
/// opens an offscreen context on first use and keeps it. Null when no GL can be had
/// (tests skip then).
[[nodiscard]] std::optional<Image> RenderOffscreen(int aWidth, int aHeight);

}  // namespace Platform
