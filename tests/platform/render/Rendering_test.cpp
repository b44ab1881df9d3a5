/*
 * Draws small scenes offscreen and judges them by single pixels, with tolerances that absorb
 * rounding and lighting. The tests build on the shared scene, which supplies a camera at z = -5, a
 * green background and a light, then add objects, render and sample the picture. Pixel rows count
 * upwards, so a larger y is higher in the picture. The render macro declares the image under the
 * given name and leaves the test when no OpenGL is available, so it has to stand directly in a
 * test body, and what follows a skip does not run. Frame statistics are read after the render they
 * describe.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "RenderTestScene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Surface.h"
#include "support/Near.h"

namespace {

using Platform::ShaderKind;
using RenderTest::HEIGHT;
using RenderTest::WIDTH;
using TestSupport::Near;

class RenderingTest : public RenderTest::SceneTest {};

/// What eight bits per channel and the lighting leave of an exact colour.
constexpr float COLOUR_TOLERANCE = 0.03f;

// Text for failure messages, such as "(1.00 0.50 0.00)". Alpha is left out.
std::string Describe(const glm::vec4& aColor) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f %.2f %.2f)", aColor.r, aColor.g, aColor.b);
    return text;
}

TEST_F(RenderingTest, EmptySceneShowsTheBackgroundColourEverywhere) {
    RENDER_OR_SKIP(image);
    ASSERT_EQ(image.width, WIDTH);
    ASSERT_EQ(image.height, HEIGHT);
    // Two opposite corners and the middle stand in for the whole picture. The last valid pixel is
    // (63, 95), hence the - 1.
    for (const glm::ivec2 at :
         {glm::ivec2(0, 0), glm::ivec2(WIDTH / 2, HEIGHT / 2), glm::ivec2(WIDTH - 1, HEIGHT - 1)}) {
        EXPECT_TRUE(Near(image.ColorAt(at.x, at.y), BACKGROUND, COLOUR_TOLERANCE))
            << Describe(image.ColorAt(at.x, at.y));
    }
}

TEST_F(RenderingTest, LitRedSphereFillsTheMiddleAndIsShaded) {
    AddSphere({0, 0, 0}, {1, 0, 0, 1});
    RENDER_OR_SKIP(image);
    const glm::vec4 centre = image.ColorAt(WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.r, 0.5f) << Describe(centre);
    EXPECT_LT(centre.g, 0.25f) << Describe(centre);
    EXPECT_LT(centre.b, 0.25f) << Describe(centre);
    // The light comes from the upper left: that side is brighter than the lower right.
    const glm::vec4 upperLeft = image.ColorAt(WIDTH / 2 - 8, HEIGHT / 2 + 8);
    // Mirrors the other sample about the centre: (24, 56) against (40, 40). Only the direction of
    // the light can make them differ on an evenly coloured sphere.
    const glm::vec4 lowerRight = image.ColorAt(WIDTH / 2 + 8, HEIGHT / 2 - 8);
    EXPECT_GT(upperLeft.r, lowerRight.r + 0.05f) << Describe(upperLeft) << Describe(lowerRight);
    // The corners stay background.
    EXPECT_TRUE(Near(image.ColorAt(1, 1), BACKGROUND, COLOUR_TOLERANCE));
}

TEST_F(RenderingTest, TransparentPaneBlendsOverTheSphere) {
    AddSphere({0, 0, 0}, {1, 0, 0, 1});
    auto& pane = world.Create("Glass");
    pane.Transform().Position({0, -1, -2});  // in front of the sphere, covering its lower half
    // The quad is 2 high and centred at y = -1, so its top edge is at eye height and projects to
    // the middle row, 48. The samples at rows 54 and 42 therefore lie on either side of that edge.
    pane.AddComponent<Platform::MeshRenderer>(
        Platform::MeshBuilders::Quad({4, 2}),
        std::make_shared<Platform::Material>(ShaderKind::Transparent,
                                             glm::vec4(0.2f, 0.4f, 1.0f, 0.5f)));
    RENDER_OR_SKIP(image);
    const glm::vec4 clear = image.ColorAt(WIDTH / 2, HEIGHT / 2 + 6);  // above the pane
    const glm::vec4 glazed = image.ColorAt(WIDTH / 2, HEIGHT / 2 - 6);
    // Behind glass the red shows through, mixed with blue.
    EXPECT_GT(glazed.r, 0.2f) << Describe(glazed);
    EXPECT_GT(glazed.b, clear.b + 0.15f) << Describe(glazed) << Describe(clear);
    EXPECT_LT(glazed.r, clear.r) << Describe(glazed) << Describe(clear);
}

TEST_F(RenderingTest, DisabledRendererOrInactiveObjectIsNotDrawn) {
    Platform::MeshRenderer& sphere = AddSphere({0, 0, 0}, {1, 0, 0, 1});
    sphere.Enabled(false);
    {
        // The braces give each render its own scope, since the macro declares the same names every
        // time.
        RENDER_OR_SKIP(image);
        EXPECT_TRUE(Near(image.ColorAt(WIDTH / 2, HEIGHT / 2), BACKGROUND, COLOUR_TOLERANCE));
        // The count shows that the renderer was left out of the frame, not merely drawn unseen.
        EXPECT_EQ(Platform::Graphics::LastFrame().objects, 0);
    }
    // Switched on again so that only the inactive object can be what hides the sphere.
    sphere.Enabled(true);
    sphere.Object().SetActive(false);
    {
        RENDER_OR_SKIP(image);
        EXPECT_TRUE(Near(image.ColorAt(WIDTH / 2, HEIGHT / 2), BACKGROUND, COLOUR_TOLERANCE));
    }
    sphere.Object().SetActive(true);
    {
        RENDER_OR_SKIP(image);
        EXPECT_GT(image.ColorAt(WIDTH / 2, HEIGHT / 2).r, 0.5f);
    }
}

TEST_F(RenderingTest, CameraBackgroundAndCullingMaskAreHonoured) {
    AddSphere({0, 0, 0}, {1, 0, 0, 1}).Object().Layer(5);
    // All layers except 5, the one the sphere was just put on. The centre must then show the new
    // background colour.
    camera->cullingMask = ~(1u << 5);
    camera->BackgroundColor({1, 1, 0, 1});
    RENDER_OR_SKIP(image);
    EXPECT_TRUE(Near(image.ColorAt(WIDTH / 2, HEIGHT / 2), {1, 1, 0, 1}, COLOUR_TOLERANCE));
}

// The instances and particles of a frame go to buffers taken in turn from a ring of
// frames; every frame, and every camera within one, must still draw from its own.
TEST_F(RenderingTest, EveryFrameAndEveryCameraDrawsItsOwnInstances) {
    camera->BackgroundColor({0, 0, 0, 1});
    Platform::MeshRenderer& moving = AddSphere({0, 0, 0}, {1, 0, 0, 1}, ShaderKind::Unlit);
    moving.Transform().LocalScale(glm::vec3(0.5f));
    // A second camera draws over the first what only it sees: a blue sphere below.
    auto& overObject = world.Create("Over Camera");
    overObject.Transform().Position({0, 0, -5});
    auto& over = overObject.AddComponent<Platform::Camera>();
    over.depth = 1.0f;
    // The two masks complement each other: this camera sees only layer 5 and the main one
    // everything else, so each sphere is drawn by exactly one camera.
    over.cullingMask = 1u << 5;
    camera->cullingMask = ~(1u << 5);
    Platform::MeshRenderer& below = AddSphere({0, -1.5f, 0}, {0, 0, 1, 1}, ShaderKind::Unlit);
    below.Transform().LocalScale(glm::vec3(0.5f));
    below.Object().Layer(5);
    auto pixel = [](const glm::vec3& aScreen) {
        return glm::ivec2(static_cast<int>(aScreen.x), static_cast<int>(aScreen.y));
    };
    // Negative means there is no earlier frame to compare with yet.
    glm::ivec2 last{-1};
    for (int frame = 0; frame < 7; ++frame) {  // more frames than the ring holds
        SCOPED_TRACE("frame " + std::to_string(frame));
        // The sphere changes sides each frame and moves outwards: x is -0.4, 0.5, -0.6 and so on
        // to -1.0 in frame 6. Its previous place is thus always clear of it, and a frame drawn
        // from old instance data would show there.
        const glm::vec3 at((frame % 2 == 0 ? -1.0f : 1.0f) * (0.4f + 0.1f * frame), 0.8f, 0);
        moving.Transform().Position(at);
        RENDER_OR_SKIP(image);
        // Screen points once the picture has the surface's size.
        const glm::ivec2 now = pixel(camera->WorldToScreenPoint(at));
        const glm::ivec2 under = pixel(camera->WorldToScreenPoint({0, -1.5f, 0}));
        EXPECT_TRUE(Near(image.ColorAt(now.x, now.y), {1, 0, 0, 1}, COLOUR_TOLERANCE))
            << Describe(image.ColorAt(now.x, now.y));
        if (last.x >= 0) {
            // Black is the main camera's background, so red left here would mean that the previous
            // frame's instances were drawn again.
            EXPECT_TRUE(Near(image.ColorAt(last.x, last.y), {0, 0, 0, 1}, COLOUR_TOLERANCE))
                << "the sphere is still where it was: " << Describe(image.ColorAt(last.x, last.y));
        }
        EXPECT_TRUE(Near(image.ColorAt(under.x, under.y), {0, 0, 1, 1}, COLOUR_TOLERANCE))
            << Describe(image.ColorAt(under.x, under.y));
        EXPECT_EQ(Platform::Graphics::LastFrame().cameras, 2);
        last = now;
    }
}

TEST_F(RenderingTest, TheDrawnTransformDeformsThePictureAboutItsPivot) {
    Platform::MeshRenderer& sphere = AddSphere({1, 0, 0}, {1, 0, 0, 1}, ShaderKind::Unlit);
    // Projects a world point to the pixel that holds it, dropping the fraction.
    auto pixelOf = [&](const glm::vec3& aWorld) {
        const glm::vec3 screen = camera->WorldToScreenPoint(aWorld);
        return glm::ivec2(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    glm::ivec2 side{0};
    glm::ivec2 centre{0};
    {
        RENDER_OR_SKIP(image);
        // Screen points once the picture has the surface's size.
        side = pixelOf({1.7f, 0, -0.5f});
        centre = pixelOf({1, 0, -1});
        EXPECT_TRUE(Near(image.ColorAt(side.x, side.y), {1, 0, 0, 1}, COLOUR_TOLERANCE));
    }
    // Half as wide about the sphere's centre: its side is gone, its middle stays.
    sphere.DrawnTransform(glm::translate(glm::mat4(1.0f), glm::vec3(1, 0, 0)) *
                          glm::scale(glm::mat4(1.0f), glm::vec3(0.5f, 1, 1)) *
                          glm::translate(glm::mat4(1.0f), glm::vec3(-1, 0, 0)));
    // The matrix works from right to left: move the pivot to the origin, halve x, move back. A
    // point at x = 1.7 goes to 0.7, then 0.35, then 1.35, while x = 1 stays put. The pixels are
    // those found before the change, so both pictures are compared at the same places.
    RENDER_OR_SKIP(image);
    EXPECT_TRUE(Near(image.ColorAt(side.x, side.y), BACKGROUND, COLOUR_TOLERANCE))
        << Describe(image.ColorAt(side.x, side.y));
    EXPECT_TRUE(Near(image.ColorAt(centre.x, centre.y), {1, 0, 0, 1}, COLOUR_TOLERANCE));
    // The drawn transform affects only the picture; the object's own position must not move.
    EXPECT_EQ(sphere.Transform().Position(), glm::vec3(1, 0, 0));
}

TEST_F(RenderingTest, TheDrawnAlphaFadesAnOpaqueSurfaceWithOrWithoutANamedShader) {
    // Solid batches drawn beside the card come first in the frame's instance data.
    AddSphere({2.2f, 2.5f, 0}, {0, 0, 1, 1});
    AddSphere({-2.2f, 2.5f, 0}, {0, 0, 1, 1});
    Platform::Shader::Register("Test/Colour", "uniform vec4 _Color;\n"
                                              "void main() { fragColor = _Color; }\n");
    // Runs the same fade through the built-in unlit shading and through the registered shader,
    // which outputs `_Color` unchanged. Both must give the same blend.
    for (const bool named : {false, true}) {
        auto material =
            std::make_shared<Platform::Material>(ShaderKind::Unlit, glm::vec4(1, 0, 0, 1));
        if (named) {
            material->Shader(Platform::Shader::Find("Test/Colour"));
        }
        auto& card = world.Create("Card").AddComponent<Platform::MeshRenderer>(
            Platform::MeshBuilders::Quad({4, 4}), material);
        for (const float alpha : {1.0f, 0.5f, 0.0f}) {
            SCOPED_TRACE((named ? "named shader, alpha " : "alpha ") + std::to_string(alpha));
            card.DrawnAlpha(alpha);
            RENDER_OR_SKIP(image);
            // Only red, green and blue are compared: alpha is set to 1 to match the blended
            // expectation, where both ends have alpha 1.
            const glm::vec4 centre(glm::vec3(image.ColorAt(WIDTH / 2, HEIGHT / 2)), 1.0f);
            // With the background (0.1, 0.6, 0.2), alpha 0.5 must give (0.55, 0.3, 0.1). Alpha 1
            // gives pure red and alpha 0 the bare background.
            EXPECT_TRUE(Near(centre, glm::mix(BACKGROUND, {1, 0, 0, 1}, alpha), COLOUR_TOLERANCE))
                << Describe(centre);
        }
        // Both cards sit at the same place, so the first has to be gone before the second is
        // drawn.
        Platform::World::DestroyImmediate(card.Object());
    }
}

TEST_F(RenderingTest, SharedMaterialBatchesManyObjectsIntoOneDraw) {
    auto material = std::make_shared<Platform::Material>(ShaderKind::Lit, glm::vec4(1, 1, 1, 1));
    const auto mesh = Platform::MeshBuilders::Box();
    for (int i = 0; i < 10; ++i) {
        auto& box = world.Create("Box");
        // Spreads the boxes from x = -1.5 to 1.2. Box 5 lands at x = 0, which is why the middle
        // pixel can be used for the colour check below.
        box.Transform().Position({i * 0.3f - 1.5f, 0, 2});
        box.Transform().LocalScale(glm::vec3(0.2f));
        box.AddComponent<Platform::MeshRenderer>(mesh, material);
    }
    RENDER_OR_SKIP(image);
    EXPECT_EQ(Platform::Graphics::LastFrame().objects, 10);
    // Ten objects with the same mesh and the same material object must go out as one instanced
    // batch. Giving each box its own material would defeat what is tested.
    EXPECT_EQ(Platform::Graphics::LastFrame().drawCalls, 1);
    // Material changes show on the next frame: shared, not copied.
    material->color = {0, 0, 1, 1};
    RENDER_OR_SKIP(second);
    const glm::vec4 middle = second.ColorAt(WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(middle.b, middle.r + 0.3f) << Describe(middle);
}

TEST_F(RenderingTest, ParticlesAreDrawnAdditively) {
    // Additive drawing adds to what is behind, so on black the pixel shows the particle's own
    // colour. The default background would add its blue and green.
    camera->BackgroundColor({0, 0, 0, 1});
    auto& sparks = world.Create("Sparks").AddComponent<Platform::ParticleSystem>();
    // No speed and no spread keep the particle exactly at the origin, under the middle pixel.
    sparks.startSpeed = 0.0f;
    sparks.shapeRadius = 0.0f;
    sparks.startSize = 2.0f;
    sparks.startColor = {1, 0.5f, 0, 1};
    sparks.Emit(1);
    RENDER_OR_SKIP(image);
    const glm::vec4 middle = image.ColorAt(WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(middle.r, 0.5f) << Describe(middle);
    EXPECT_LT(middle.b, 0.1f) << Describe(middle);
    EXPECT_EQ(Platform::Graphics::LastFrame().particles, 1);
}

TEST_F(RenderingTest, ScreenshotWritesAPngFile) {
    AddSphere({0, 0, 0}, {1, 0, 0, 1});
    RENDER_OR_SKIP(image);
    const auto path = std::filesystem::temp_directory_path() / "korvel_render_test_shot.png";
    const Platform::Result<void> written = image.WritePng(path.string());
    ASSERT_TRUE(written) << written.Error();
    // This overload of file_size throws if the file is missing, so the line also checks that it
    // exists. The size bound only rules out an empty or stub file.
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);

    // A failed write must come back as an error value that names the path.
    const Platform::Result<void> refused = image.WritePng("/nonexistent-dir/shot.png");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.Error().find("/nonexistent-dir/shot.png"), std::string::npos);
}

TEST_F(RenderingTest, FrameLoopDrawsEveryFrameAndCaptureReceivesIt) {
    AddSphere({0, 0, 0}, {1, 0, 0, 1});
    RENDER_OR_SKIP(warmUp);  // opens the context if needed
    int captured = 0;
    glm::vec4 middle{0.0f};
    // The callback refers to locals of this test, so they have to outlive the frame that calls it.
    // Two steps follow, to show that the second frame no longer calls it.
    Platform::Graphics::CaptureNextFrame([&](const Platform::Image& aImage) {
        ++captured;
        middle = aImage.ColorAt(aImage.width / 2, aImage.height / 2);
    });
    world.Step(2);
    EXPECT_EQ(captured, 1);  // one-shot
    EXPECT_GT(middle.r, 0.5f) << Describe(middle);
}

}  // namespace

namespace {

class SwitchesTest : public RenderTest::SceneTest {};

// Plain channel sum without alpha, from 0 for black to 3 for white.
float Brightness(const glm::vec4& aColor) {
    return aColor.r + aColor.g + aColor.b;
}

TEST_F(SwitchesTest, LightsAndReflectionProbesAreSwitches) {
    // AddSphere makes a new material for each sphere, so changing it here touches nothing else.
    AddSphere({0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}).Material()->smoothness = 1.0f;
    auto* sun = Platform::World::Find("Sun")->Get<Platform::Light>();
    RENDER_OR_SKIP(lit);
    sun->Enabled(false);
    RENDER_OR_SKIP(dark);
    const glm::ivec2 at(WIDTH / 2 - 6, HEIGHT / 2 + 6);  // towards the light
    EXPECT_GT(Brightness(lit.ColorAt(at.x, at.y)), Brightness(dark.ColorAt(at.x, at.y)) + 0.3f);

    // The light goes back on and the ball turns red, which has no blue of its own. Blue found at
    // the rim has to come from elsewhere, and the next two renders differ only in the probe.
    sun->Enabled(true);
    Platform::World::Find("Sphere")->Get<Platform::MeshRenderer>()->Material()->color = {1, 0, 0,
                                                                                         1};
    auto& probe = world.Create("Probe").AddComponent<Platform::ReflectionProbe>();
    RENDER_OR_SKIP(reflecting);
    probe.Enabled(false);
    RENDER_OR_SKIP(plain);
    // The upper rim of a shiny red ball reflects the bluish sky while a probe is live.
    const glm::ivec2 rim(WIDTH / 2, HEIGHT / 2 + 14);
    EXPECT_GT(reflecting.ColorAt(rim.x, rim.y).b, plain.ColorAt(rim.x, rim.y).b + 0.03f)
        << Describe(reflecting.ColorAt(rim.x, rim.y)) << Describe(plain.ColorAt(rim.x, rim.y));
}

TEST_F(SwitchesTest, TexturedMaterialShowsItsTexture) {
    camera->BackgroundColor({0, 0, 0, 1});
    // Left half red, right half blue: two texels of each, so the samples taken below stay
    // clear of filtering across the middle.
    std::vector<std::uint8_t> pixels;
    // Two equal rows of four RGBA texels, 16 bytes a row. The 32 bytes match the 4 x 2 size given
    // to the texture.
    for (int y = 0; y < 2; ++y) {
        pixels.insert(pixels.end(),
                      {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
    }
    auto material = std::make_shared<Platform::Material>(ShaderKind::Unlit);
    material->mainTexture = std::make_shared<Platform::Texture>(4, 2, pixels);
    auto& quad = world.Create("Poster");
    quad.AddComponent<Platform::MeshRenderer>(Platform::MeshBuilders::Quad({4, 6}), material);
    RENDER_OR_SKIP(image);
    // Columns 22 and 42, ten pixels to each side of the colour change in the middle.
    const glm::vec4 left = image.ColorAt(WIDTH / 2 - 10, HEIGHT / 2);
    const glm::vec4 right = image.ColorAt(WIDTH / 2 + 10, HEIGHT / 2);
    EXPECT_GT(left.r, 0.8f) << Describe(left);
    EXPECT_GT(right.b, 0.8f) << Describe(right);
}

}  // namespace
