/*
 * Checks that FluidRendererSetup links the fluid renderer on its own camera to the particle
 * renderer found in the scene, and does nothing harmful on a camera that has none.
 */
#include "gameplay/visuals/FluidRendererSetup.h"

#include <gtest/gtest.h>

#include "gameplay/support/GameplayTest.h"
#include "platform/fx/FluidEmitter.h"
#include "platform/scene/SceneObject.h"

using namespace GameplayTesting;

namespace {

using FluidRendererSetupTest = GameplayTest;

TEST_F(FluidRendererSetupTest, TheCamerasRendererDrawsTheFirstFluidOfTheScenes) {
    Platform::SceneObject& emitter = Create("Emitter");
    emitter.AddComponent<Platform::FluidEmitter>();
    auto& particles = emitter.AddComponent<Platform::FluidParticleRenderer>();
    Platform::SceneObject& camera = Create("Main Camera");
    // The camera stays inactive until both components are attached, so the setup wakes with the
    // renderer already beside it. The link is checked right after activation, with no step
    // between.
    camera.SetActive(false);
    auto& renderer = camera.AddComponent<Platform::FluidRenderer>();
    camera.AddComponent<FluidRendererSetup>();
    camera.SetActive(true);
    ASSERT_EQ(renderer.particleRenderers.size(), 1u);
    EXPECT_EQ(renderer.particleRenderers.front().Get(), &particles);
}

TEST_F(FluidRendererSetupTest, ACameraWithoutAFluidRendererIsLeftAlone) {
    Create("Emitter").AddComponent<Platform::FluidParticleRenderer>();
    Platform::SceneObject& camera = Create("Main Camera");
    camera.AddComponent<FluidRendererSetup>();
    world.Step();
    // The setup must not add a renderer of its own.
    EXPECT_EQ(camera.Get<Platform::FluidRenderer>(), nullptr);
}

}  // namespace
