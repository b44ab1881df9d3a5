#include <gtest/gtest.h>
#include <algorithm>

#include "RenderTestScene.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"

namespace {

using Platform::ShaderKind;
using RenderTest::HEIGHT;
using RenderTest::WIDTH;

class ShadingTest : public RenderTest::SceneTest {
protected:
    /// A transparent matte pane facing the camera, 1.5 wide and high, at `aPosition`.
    Platform::Material& AddPane(const glm::vec3& aPosition, const glm::vec4& aColor) {
        auto& pane = world.Create("Pane");
        pane.Transform().Position(aPosition);
        auto material = std::make_shared<Platform::Material>(ShaderKind::Transparent, aColor);
        material->smoothness = 0.0f;
        pane.AddComponent<Platform::MeshRenderer>(Platform::MeshBuilders::Quad({1.5f, 1.5f}), material);
        return *material;
    }
};

float Sum(const glm::vec4& aColor) {
    return aColor.r + aColor.g + aColor.b;
}

TEST_F(ShadingTest, BallShadowFallsOnTheSolidGroundBelowIt) {
    // A floor whose top is 1.5 below the eye, a trigger zone around the ball and the
    // ball's own sphere: the shadow passes the zone and the sphere its ray starts in.
    auto& floor = world.Create("Floor");
    floor.Transform().Position({0, -2, 2});
    floor.Transform().LocalScale({8, 1, 8});
    floor.AddComponent<Platform::BoxCollider>();
    floor.AddComponent<Platform::MeshRenderer>(
        Platform::MeshBuilders::Box(),
        std::make_shared<Platform::Material>(ShaderKind::Lit, glm::vec4(0.9f, 0.9f, 0.9f, 1)));
    auto& zone = world.Create("Zone");
    zone.AddComponent<Platform::BoxCollider>().IsTrigger(true);
    auto& ball = world.Create("Ball");
    ball.AddComponent<Platform::Rigidbody>().UseGravity(false);
    ball.AddComponent<Platform::SphereCollider>().Radius(0.5f);
    auto& shadow = ball.AddComponent<Platform::BlobShadow>();
    shadow.radius = 1.0f;
    shadow.opacity = 0.6f;
    auto place = [&](const glm::vec3& aAt) {
        ball.Transform().Position(aAt);
        zone.Transform().Position(aAt);
    };
    // The darkest floor pixel of a column, over rows that show only floor (the shadow's
    // middle, 6 ahead and 1.5 down, lies 21 rows under the picture's middle).
    auto darkest = [](const Platform::Image& aImage, int aX) {
        float least = 3.0f;
        for (int y = HEIGHT / 2 - 35; y <= HEIGHT / 2 - 14; ++y) {
            least = std::min(least, Sum(aImage.ColorAt(aX, y)));
        }
        return least;
    };

    place({0, -0.5f, 1});
    RENDER_OR_SKIP(image);
    const float lit = darkest(image, WIDTH / 2 + 18);
    EXPECT_LT(darkest(image, WIDTH / 2), lit * 0.75f);

    // Beyond the floor's edge there is nothing to fall on: no shadow anywhere.
    place({6, -0.5f, 1});
    RENDER_OR_SKIP(moved);
    EXPECT_NEAR(darkest(moved, WIDTH / 2), lit, 0.05f);
}

TEST_F(ShadingTest, OverlappingGlassIsBlendedFarToNearWhateverTheOrderOfCreation) {
    // Left, the near blue pane is made first; right, the far red one.
    const glm::vec4 blue{0, 0, 1, 0.7f}, red{1, 0, 0, 0.7f};
    AddPane({-1, 0, -1}, blue);
    AddPane({-1, 0, 1}, red);
    AddPane({1, 0, 1}, red);
    AddPane({1, 0, -1}, blue);
    RENDER_OR_SKIP(image);
    for (const int x : {WIDTH / 2 - 14, WIDTH / 2 + 14}) {
        SCOPED_TRACE(x);
        // The near pane lies over the far one: blue outweighs red.
        const glm::vec4 seen = image.ColorAt(x, HEIGHT / 2);
        EXPECT_GT(seen.b, seen.r + 0.2f) << seen.r << " " << seen.b;
    }
}

TEST_F(ShadingTest, GlassCatchesLightAtItsRimAndInItsHighlight) {
    Platform::MeshRenderer& glass =
        AddSphere({0, 0, 0}, {0.2f, 0.4f, 1.0f, 0.3f}, ShaderKind::Transparent);
    Platform::Material& material = *glass.Material();
    // The brightest and the whitest (least channel) pixel over the sphere.
    auto brightest = [](const Platform::Image& aImage) {
        glm::vec2 best{0.0f};
        for (int y = HEIGHT / 2 - 15; y <= HEIGHT / 2 + 15; ++y) {
            for (int x = WIDTH / 2 - 15; x <= WIDTH / 2 + 15; ++x) {
                const glm::vec4 c = aImage.ColorAt(x, y);
                best = glm::max(best, glm::vec2(Sum(c), std::min({c.r, c.g, c.b})));
            }
        }
        return best;
    };

    material.smoothness = 0.0f;
    material.rim = 0.0f;
    RENDER_OR_SKIP(plain);
    material.rim = 1.0f;
    RENDER_OR_SKIP(rimmed);
    // Towards the silhouette (about 17 pixels out) the rim lights the glass.
    float gain = 0.0f;
    for (int x = WIDTH / 2 + 10; x <= WIDTH / 2 + 18; ++x) {
        gain = std::max(gain, Sum(rimmed.ColorAt(x, HEIGHT / 2)) - Sum(plain.ColorAt(x, HEIGHT / 2)));
    }
    EXPECT_GT(gain, 0.15f);
    // The middle, facing the camera, stays clear.
    EXPECT_NEAR(Sum(rimmed.ColorAt(WIDTH / 2, HEIGHT / 2)), Sum(plain.ColorAt(WIDTH / 2, HEIGHT / 2)),
                0.05f);

    material.rim = 0.0f;
    material.smoothness = 1.0f;
    RENDER_OR_SKIP(shiny);
    // The highlight shows as light, not dimmed by the glass's own transparency.
    EXPECT_GT(brightest(shiny).y, brightest(plain).y + 0.3f);
}

}  // namespace
