// The sky behind the scene and the fog that fades far surfaces into its horizon.

#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "support/Near.h"

namespace {

using RenderTest::HEIGHT;
using RenderTest::WIDTH;
using TestSupport::Near;

float Brightness(const glm::vec4& aColor) {
    return aColor.r + aColor.g + aColor.b;
}

class SkyTest : public RenderTest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        camera->sky.enabled = true;
    }
};

TEST_F(SkyTest, GradientRunsFromADeeperZenithToTheBackgroundAtTheHorizonOverDarkerHills) {
    AddSphere({0, 0, 0}, {1, 0, 0, 1});
    RENDER_OR_SKIP(image);
    // The horizon lies a third of the way up the picture; the hills rise at most a sixth
    // of the picture above it.
    const glm::vec4 zenith = image.ColorAt(2, HEIGHT - 1);
    const glm::vec4 aboveHills = image.ColorAt(2, HEIGHT * 55 / 100);
    const glm::vec4 below = image.ColorAt(2, HEIGHT * 31 / 100);
    EXPECT_TRUE(Near(aboveHills, BACKGROUND, 0.12f));
    EXPECT_LT(Brightness(zenith), Brightness(aboveHills) - 0.05f);
    EXPECT_LT(Brightness(below), Brightness(BACKGROUND) - 0.1f);
    // The sky stays behind what is drawn.
    const glm::vec4 ball = image.ColorAt(WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(ball.r, 0.5f);
    EXPECT_LT(ball.g, 0.3f);
}

TEST_F(SkyTest, FogFadesFarSurfacesIntoTheHorizonAndLeavesNearOnesAlone) {
    camera->sky.fogStart = 6.0f;
    camera->sky.fogEnd = 20.0f;
    const struct {
        float distance;
        bool fogged;
    } cases[] = {{4.0f, false}, {40.0f, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.distance);
        // Scaled with the distance, so the ball fills the same part of the picture.
        Platform::MeshRenderer& ball = AddSphere({0, 0, each.distance - 5.0f}, {1, 0, 0, 1});
        ball.Transform().LocalScale(glm::vec3(each.distance / 4.0f));
        RENDER_OR_SKIP(image);
        const glm::vec4 centre = image.ColorAt(WIDTH / 2, HEIGHT / 2);
        if (each.fogged) {
            EXPECT_GT(centre.g, centre.r) << "takes the green horizon";
        } else {
            EXPECT_GT(centre.r, 0.5f);
            EXPECT_LT(centre.g, 0.3f);
        }
        ball.Object().SetActive(false);
    }
}

TEST_F(SkyTest, WithoutTheSkyTheBackgroundIsFlatAndNothingFogs) {
    camera->sky.enabled = false;
    camera->sky.fogStart = 1.0f;
    camera->sky.fogEnd = 2.0f;
    AddSphere({0, 0, 0}, {1, 0, 0, 1});
    RENDER_OR_SKIP(image);
    for (const int y : {1, HEIGHT - 1}) {
        EXPECT_TRUE(Near(image.ColorAt(2, y), BACKGROUND, 0.03f));
    }
    EXPECT_GT(image.ColorAt(WIDTH / 2, HEIGHT / 2).r, 0.5f);
}

}  // namespace
