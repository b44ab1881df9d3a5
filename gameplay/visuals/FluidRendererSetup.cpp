/*
 * Hands the camera's fluid renderer the particle renderer it draws, looked up once at creation.
 */
#include "gameplay/visuals/FluidRendererSetup.h"

#include "platform/fx/FluidEmitter.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"

void FluidRendererSetup::Awake() {
    auto* renderer = Get<Platform::FluidRenderer>();
    if (renderer == nullptr) {
        return;
    }
    // The list needs a first element before front() can be assigned; an existing first entry is
    // replaced.
    if (renderer->particleRenderers.empty()) {
        renderer->particleRenderers.emplace_back();
    }
    renderer->particleRenderers.front() = Platform::World::FindFirst<Platform::FluidParticleRenderer>();
}

void FluidRendererSetup::Describe(Platform::TypeBuilder<FluidRendererSetup>& aType) {
    aType.Name("FluidRendererSetup");
}
