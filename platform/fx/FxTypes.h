#pragma once

namespace Platform {

class ComponentRegistry;

/// Adds the fx module's components ("VirtualCamera", "CameraBrain", "CameraFraming",
/// "FluidEmitter", "FluidEmitterSphereShape", "FluidParticleRenderer", "FluidRenderer",
/// "BreakableBody", "RagdollController") so scene and template files can carry them.
void RegisterFxTypes(ComponentRegistry& aRegistry);

}  // namespace Platform
