/*
 * Checks the particle system through a stepped test world: emission by burst, by rate and by
 * direct call, how particles age and die, how stopping works, the cap on live particles, and what
 * a copied object keeps. Make builds a short one-shot system on a fresh object, and the tests then
 * change its public settings before playing or stepping. Simulated time moves only through world
 * steps, so the expected counts follow from the lifetime, duration and rate set here.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/render/RenderTypes.h"
#include "platform/resources/ComponentRegistry.h"
#include "support/TestWorld.h"

namespace {

using Platform::ParticleSystem;

class ParticleSystemTest : public TestSupport::WorldTest {
protected:
    ParticleSystemTest() { Platform::RegisterRenderTypes(Platform::ComponentRegistry::Instance()); }

    // Fills in the settings before attaching, so the system already has them when it joins the
    // object. The object takes ownership; the returned reference is good only while that object
    // lives.
    ParticleSystem& Make(bool aPlayOnAwake) {
        auto& object = world.Create("Sparks");
        object.Transform().Position({2, 3, 4});
        auto system = std::make_unique<ParticleSystem>();
        system->playOnAwake = aPlayOnAwake;
        system->looping = false;
        system->duration = 0.5f;
        system->emissionRate = 0.0f;
        system->bursts = {{0.0f, 12}};
        system->startLifetime = 0.4f;
        system->startSize = 0.3f;
        system->startColor = {1, 0.5f, 0, 1};
        return static_cast<ParticleSystem&>(object.Attach(std::move(system)));
    }
};

TEST_F(ParticleSystemTest, BurstParticlesAreEmittedAndDieAfterTheirLifetime) {
    ParticleSystem& system = Make(false);
    world.Step(2);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);

    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    // The burst at time 0 is emitted by Play itself, with no world step in between.
    ASSERT_EQ(system.ParticleCount(), 12);
    for (const Platform::Particle& particle : system.Particles()) {
        EXPECT_EQ(particle.color, glm::vec4(1, 0.5f, 0, 1));
        EXPECT_FLOAT_EQ(particle.size, 0.3f);
        EXPECT_LE(glm::distance(particle.position, glm::vec3(2, 3, 4)), system.shapeRadius + 1e-4f);
    }
    // The steps add up to 0.2, 0.45 and 0.55 s. The first is inside the 0.4 s lifetime, the second
    // is past it, and the third is past the 0.5 s duration as well.
    world.StepSeconds(0.2f);
    EXPECT_EQ(system.ParticleCount(), 12);
    EXPECT_GT(glm::distance(system.Particles()[0].position, glm::vec3(2, 3, 4)), 0.2f);  // moving
    world.StepSeconds(0.25f);
    EXPECT_EQ(system.ParticleCount(), 0);
    world.StepSeconds(0.1f);  // past the duration: done
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, EmissionRateEmitsAboutRatePerSecondWhileLooping) {
    ParticleSystem& system = Make(true);
    system.bursts.clear();
    system.looping = true;
    system.emissionRate = 30.0f;
    // Lifetimes far longer than the run mean no particle dies, so the live count equals the
    // emitted count: 30 per second for 1 s.
    system.startLifetime = 10.0f;
    // Drops whatever was begun under the settings from Make, so that Play starts from zero with
    // the new ones.
    system.Stop(true);
    system.Play();
    world.StepSeconds(1.0f);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLiveParticlesPlayOut) {
    ParticleSystem& system = Make(true);
    system.looping = true;
    system.emissionRate = 60.0f;
    world.StepSeconds(0.2f);
    ASSERT_GT(system.ParticleCount(), 0);
    system.Stop();
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());  // particles still alive
    // Longer than the 0.4 s lifetime, so even a particle born just before Stop has died.
    world.StepSeconds(0.5f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanMaxParticles) {
    ParticleSystem& system = Make(false);
    system.maxParticles = 5;
    system.Emit(50);
    EXPECT_EQ(system.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, InstantiatedCopyKeepsSettingsButNotParticles) {
    ParticleSystem& system = Make(false);
    // Gives the source live particles, so that a count of zero in the copy means something.
    system.Emit(3);
    auto& copy = Platform::World::Instantiate(system.Object());
    auto* copied = copy.Get<ParticleSystem>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->ParticleCount(), 0);
    EXPECT_EQ(copied->startColor, system.startColor);
    EXPECT_EQ(copied->bursts.size(), 1u);
}

}  // namespace
