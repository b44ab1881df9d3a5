/*
 * Renders a cloud of fluid particles and counts red pixels near the centre of the picture. The
 * setup steps the world after everything is connected, so particles exist before a test draws, and
 * the second test shows that switching off the renderer removes them from the picture.
 */
#include <gtest/gtest.h>

#include "platform/fx/FluidEmitter.h"
#include "platform/render/RenderTestScene.h"

using namespace Platform;

namespace {

/// A fluid pouring at the origin in front of the camera, drawn by a fluid renderer on the
/// camera in pure red.
class FluidDrawingTest : public RenderTest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto& source = world.Create("Fluid");
        auto& emitter = source.AddComponent<FluidEmitter>();
        // Without gravity or starting speed the particles stay about where they are released, in
        // front of the camera.
        emitter.gravity = glm::vec3(0.0f);
        emitter.startSpeed = 0.0f;
        emitter.emission = 2000.0f;
        source.AddComponent<FluidEmitterSphereShape>().radius = 0.4f;
        auto& particles = source.AddComponent<FluidParticleRenderer>();
        fluid = &camera->Object().AddComponent<FluidRenderer>();
        fluid->particleRenderers.emplace_back(particles);
        fluid->particleColor = {1.0f, 0.0f, 0.0f, 1.0f};
        world.Step(30);
    }

    /// Pixels of the middle region that are clearly red.
    static int RedPixelsInTheMiddle(const Image& aImage) {
        // The region is 12 by 12, so the count runs from 0 to 144; the drawing test asks for more
        // than 20.
        int red = 0;
        for (int y = RenderTest::HEIGHT / 2 - 6; y < RenderTest::HEIGHT / 2 + 6; ++y) {
            for (int x = RenderTest::WIDTH / 2 - 6; x < RenderTest::WIDTH / 2 + 6; ++x) {
                const glm::vec4 c = aImage.ColorAt(x, y);
                red += c.r > 0.5f && c.g < 0.4f;
            }
        }
        return red;
    }

    FluidRenderer* fluid = nullptr;
};

TEST_F(FluidDrawingTest, TheCamerasFluidRendererDrawsTheParticlesInItsColour) {
    ASSERT_GT(fluid->VisibleParticleCount(), 100u);
    RENDER_OR_SKIP(image);
    EXPECT_GT(RedPixelsInTheMiddle(image), 20);
}

TEST_F(FluidDrawingTest, ADisabledFluidRendererDrawsNothing) {
    // The particles were already emitted, so an empty picture here is due to the disabled
    // renderer.
    fluid->Enabled(false);
    RENDER_OR_SKIP(image);
    EXPECT_EQ(RedPixelsInTheMiddle(image), 0);
}

}  // namespace
