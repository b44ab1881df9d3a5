/*
 * Checks how a fluid emitter releases, ages and limits its particles. Emission needs both the
 * emitter and its sphere shape enabled, and the two switches differ: a disabled emitter freezes
 * its particles, while a disabled shape only stops new ones. The fluid renderer on the camera
 * reads the count through the particle renderer.
 */
#include "platform/fx/FluidEmitter.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using namespace Platform;

namespace {

class FluidTest : public TestSupport::WorldTest {
protected:
    FluidTest() {
        SceneObject& object = world.Create("Emitter");
        object.Transform().Position({2, 5, 0});
        emitter = &object.AddComponent<FluidEmitter>();
        emitter->emission = 100.0f;
        shape = &object.AddComponent<FluidEmitterSphereShape>();
        shape->radius = 0.5f;
        particles = &object.AddComponent<FluidParticleRenderer>();
        fluid = &world.Create("Main Camera").AddComponent<FluidRenderer>();
        fluid->particleRenderers.emplace_back(particles);
    }
    FluidEmitter* emitter;
    FluidEmitterSphereShape* shape;
    FluidParticleRenderer* particles;
    FluidRenderer* fluid;
};

TEST_F(FluidTest, EmitsFromItsSphereWhileBothSwitchesAreOn) {
    emitter->Enabled(false);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(emitter->Particles().empty());

    emitter->Enabled(true);
    shape->Enabled(false);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(emitter->Particles().empty());

    shape->Enabled(true);
    world.StepSeconds(1.0f);
    // 100 per second for about a second of physics steps.
    EXPECT_NEAR(static_cast<float>(emitter->Particles().size()), 100.0f, 5.0f);
    // The camera's renderer has this one source, so both counts must agree.
    EXPECT_EQ(fluid->VisibleParticleCount(), emitter->Particles().size());
    for (const FluidParticle& particle : emitter->Particles()) {
        // Released inside the sphere, then falling: never above its top.
        EXPECT_LE(particle.position.y, 5.0f + 0.5f + 0.5f * emitter->startSpeed);
        // The sphere reaches 0.5 to either side of x = 2, which leaves 1 unit for sideways drift.
        EXPECT_LT(std::abs(particle.position.x - 2.0f), 1.5f);
    }
}

TEST_F(FluidTest, ParticlesOutliveTheSwitchButNotTheirLifetime) {
    emitter->lifetime = 1.0f;
    world.StepSeconds(0.5f);
    const auto emitted = emitter->Particles().size();
    ASSERT_GT(emitted, 0u);
    emitter->Enabled(false);
    world.StepSeconds(0.2f);
    EXPECT_EQ(emitter->Particles().size(), emitted);  // paused, not aged
    emitter->Enabled(true);
    // With the emitter running and the shape off, the old particles age and no new ones replace
    // them, so 1.1 seconds outlasts their lifetime of 1.
    shape->Enabled(false);
    world.StepSeconds(1.1f);
    EXPECT_TRUE(emitter->Particles().empty());
}

TEST_F(FluidTest, MaxParticlesCapsTheFluid) {
    // At 100 per second the fluid would reach about 100 particles; it must stop at 10.
    emitter->maxParticles = 10;
    world.StepSeconds(1.0f);
    EXPECT_EQ(emitter->Particles().size(), 10u);
}

}  // namespace
