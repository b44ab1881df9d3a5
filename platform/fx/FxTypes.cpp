// What content files may say about the fx module's types, field by field.
#include "platform/fx/FxTypes.h"

#include "platform/fx/BreakableBody.h"
#include "platform/fx/CameraBrain.h"
#include "platform/fx/CameraFraming.h"
#include "platform/fx/Debris.h"
#include "platform/fx/FluidEmitter.h"
#include "platform/fx/RagdollController.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/render/RenderTypes.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace Platform {

// `_priority` is private and can be bound here because this is a static member of the class. The
// quoted names are what content files use, so renaming one means changing the files that carry it.
void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& aType) {
    aType.Name("VirtualCamera")
        .Field("priority", &VirtualCamera::_priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Field("framed", &VirtualCamera::framed);
}

void CameraFraming::Describe(TypeBuilder<CameraFraming>& aType) {
    aType.Name("CameraFraming")
        .Field("height", &CameraFraming::height)
        .Field("lead", &CameraFraming::lead)
        .Field("fullSpeed", &CameraFraming::fullSpeed)
        .Field("turnTime", &CameraFraming::turnTime)
        .Field("raise", &CameraFraming::raise);
}

void CameraBrain::Describe(TypeBuilder<CameraBrain>& aType) {
    aType.Name("CameraBrain").Field("blendTime", &CameraBrain::blendTime);
}

void FluidEmitterSphereShape::Describe(TypeBuilder<FluidEmitterSphereShape>& aType) {
    aType.Name("FluidEmitterSphereShape").Field("radius", &FluidEmitterSphereShape::radius);
}

// Only the settings are listed: the live particles and the carried `_emitDebt` are running state
// and stay out of content files. `maxParticles` is given the bounds 0 and 100000, with its default
// of 2000 inside them.
void FluidEmitter::Describe(TypeBuilder<FluidEmitter>& aType) {
    aType.Name("FluidEmitter")
        .Field("emission", &FluidEmitter::emission)
        .Field("lifetime", &FluidEmitter::lifetime)
        .Field("startSpeed", &FluidEmitter::startSpeed)
        .Field("maxParticles", &FluidEmitter::maxParticles, 0, 100000)
        .Colour("color", &FluidEmitter::color)
        .Field("gravity", &FluidEmitter::gravity);
}

// There is nothing to set: the component finds its emitter on its own object, so the name is all a
// file needs.
void FluidParticleRenderer::Describe(TypeBuilder<FluidParticleRenderer>& aType) {
    aType.Name("FluidParticleRenderer");
}

void FluidRenderer::Describe(TypeBuilder<FluidRenderer>& aType) {
    aType.Name("FluidRenderer")
        .Field("particleRenderers", &FluidRenderer::particleRenderers)
        .Colour("particleColor", &FluidRenderer::particleColor);
}

// The fragment count is bounded by 1 and 64 and the depth limit by 0 and 4; the other fields are
// given no bounds here.
void BreakableBody::Describe(TypeBuilder<BreakableBody>& aType) {
    aType.Name("BreakableBody")
        .Field("simulationType", &BreakableBody::_simulationType)
        .Field("mesh", &BreakableBody::mesh)
        .Field("fragmentCount", &BreakableBody::fragmentCount, 1, 64)
        .Field("depthLimit", &BreakableBody::depthLimit, 0, 4)
        .Field("mass", &BreakableBody::mass)
        .Field("fragmentLifetime", &BreakableBody::fragmentLifetime)
        .Field("boxFragmentSize", &BreakableBody::boxFragmentSize);
}

// The fade and settle times are class constants, and the age, drawn turn and strike flag are
// running state, so a file sets just these two.
void Debris::Describe(TypeBuilder<Debris>& aType) {
    aType.Name("Debris").Field("lifetime", &Debris::lifetime).Field("tumble", &Debris::tumble);
}

// The value goes straight into `_state`, past the check in `State(int)` and without calling
// `Apply`; the limbs and animator take it up when `Awake` calls `Apply`.
void RagdollController::Describe(TypeBuilder<RagdollController>& aType) {
    aType.Name("RagdollController").Field("state", &RagdollController::_state);
}

// A new component of this module needs its own `Describe` and an entry in this chain.
void RegisterFxTypes(ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<VirtualCamera>()
        .AddComponent<CameraBrain>()
        .AddComponent<CameraFraming>()
        .AddComponent<FluidEmitter>()
        .AddComponent<FluidEmitterSphereShape>()
        .AddComponent<FluidParticleRenderer>()
        .AddComponent<FluidRenderer>()
        .AddComponent<BreakableBody>()
        .AddComponent<Debris>()
        .AddComponent<RagdollController>();
}

}  // namespace Platform
