#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Current.h"
#include "platform/render/AnimationEvents.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LiveList.h"
#include "platform/render/Shader.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Animator;
class Camera;
class ParticleSource;
class ImageEffect;
class ParticleSystem;
class Renderer;

/// The render module's state for one runtime: the live lists the renderer walks, the
/// frame's settings and statistics, capture requests, named shaders and animation-event
/// handlers. The window, the GL context and what lives in it (the graphics device) are
/// not part of it: they stay open across runtimes until `Graphics::Close`.
struct RenderState : Current<RenderState> {
    /// Frees the device's work images; without a window the surface takes its default
    /// size again.
    RenderState();
    ~RenderState();

    /// The frame-start hook: the window's device events go to `Input` (before it applies
    /// them), the surface size is announced once.
    void PumpEvents();
    /// Animators pose after the frame's updates and routines, before late updates.
    void AdvanceAnimators();

    RenderSettings settings;
    FrameStats stats;
    std::function<void(const Image&)> captureReceiver;
    bool quitRequested = false;
    bool announceSize = true;  // tell Input the surface size at the next frame start
    BlobShadow::GroundProbe groundProbe = nullptr;
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
    std::multimap<std::string, AnimationEvents::Registration, std::less<>> animationEvents;
    LiveListState<Renderer> renderers;
    LiveListState<Camera> cameras;
    LiveListState<Light> lights;
    LiveListState<ReflectionProbe> reflectionProbes;
    LiveListState<BlobShadow> blobShadows;
    LiveListState<ParticleSystem> particleSystems;
    LiveListState<ParticleSource> particleSources;
    LiveListState<Animator> animators;

    // Scratch lists refilled every frame, kept so that a steady frame allocates nothing.
    std::vector<Camera*> camerasInOrder;
    std::vector<ImageEffect*> cameraEffects;
    std::vector<char> cameraEffectsChange;  // per effect: whether it changes the picture
    std::vector<Ref<Animator>> animatorsToAdvance;
};

}  // namespace Platform
