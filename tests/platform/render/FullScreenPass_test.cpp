/*
 * Tests effects on the camera's picture: passes that draw it through a named shader, and
 * `ImageEffect` components that receive source and destination images. Shaders come from source
 * registered in the test or from files under the assets folder. Most tests add components to the
 * fixture's camera, step the world once, then render and compare a corner pixel, which shows the
 * background, with the middle one, which shows the object. The rendering tests skip themselves
 * where no picture can be made.
 */
#include "platform/render/ImageEffect.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

#include "RenderTestScene.h"
#include "platform/base/Diagnostics.h"
#include "platform/render/Shader.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

namespace {

using Platform::FullScreenPass;
using Platform::Shader;
using RenderTest::HEIGHT;
using RenderTest::WIDTH;

class FullScreenPassTest : public RenderTest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Multiplies the picture by a colour and a factor, so expected pixels can be worked out by
        // hand. The source uses `_MainTex`, `uv` and `fragColor` without declaring them;
        // registration has to supply them.
        Shader::Register("Test/Tint",
                         "uniform vec4 _Color;\nuniform float _Value;\n"
                         "void main() { fragColor = texture(_MainTex, uv) * _Color * _Value; }\n");
    }
};

/// Counts the frames it sees, with or without GL.
class CountingEffect final : public Platform::ImageEffect {
public:
    int frames = 0;
    void OnRenderImage(Platform::RenderTexture& aSource,
                       Platform::RenderTexture& aDestination) override {
        // Counted before the blit, so the number shows that the effect was called, whether or not
        // anything is drawn.
        ++frames;
        Platform::Graphics::Blit(aSource, aDestination);
    }
};

/// Leaves the picture as it is, and says so: it should cost no pass. Records what it got.
class KeepingEffect final : public Platform::ImageEffect {
public:
    int frames = 0;
    // Starts true and can only turn false, so it means something only together with a `frames`
    // count above zero.
    bool sameImage = true;  // source and destination were one image every frame
    // This answer lets the renderer hand over one image as both source and destination instead of
    // adding a pass.
    bool ChangesPicture() override { return false; }
    void OnRenderImage(Platform::RenderTexture& aSource,
                       Platform::RenderTexture& aDestination) override {
        ++frames;
        sameImage = sameImage && aSource.id == aDestination.id;
        // Still blits, though both sides may be the same image; the draw call count in the chain
        // test shows that this adds no draw.
        Platform::Graphics::Blit(aSource, aDestination);
    }
};

TEST(ShaderFind, RegisteredOrMissingAndRefusesPathsOutOfTheShaderFolder) {
    // This test has no fixture, so it makes a world of its own before it registers a shader.
    const TestSupport::TestWorld world;
    Shader::Register("Test/Plain", "void main() { fragColor = vec4(1.0); }");
    ASSERT_NE(Shader::Find("Test/Plain"), nullptr);
    EXPECT_EQ(Shader::Find("Test/Plain")->Name(), "Test/Plain");
    EXPECT_EQ(Shader::Find("Korvel/NoSuchShader"), nullptr);
    // Names can also lead to files under the assets folder, so one that climbs out of it or starts
    // at the root must find nothing.
    EXPECT_EQ(Shader::Find("../../etc/passwd"), nullptr);
    EXPECT_EQ(Shader::Find("/etc/passwd"), nullptr);
    EXPECT_EQ(Shader::Find(""), nullptr);
}

TEST_F(FullScreenPassTest, MissingShaderIsReportedAndThePassSwitchesOff) {
    std::string warnings;
    Platform::Diagnostics::SetSink([&](auto, std::string_view aText) { warnings += aText; });
    auto& pass = camera->Object().AddComponent<FullScreenPass>("Korvel/Missing");
    // The missing shader must be noticed by the end of the first frame: reported by name, with the
    // pass disabled and no material made.
    world.Step(1);
    Platform::Diagnostics::SetSink(nullptr);
    EXPECT_NE(warnings.find("Korvel/Missing"), std::string::npos);
    EXPECT_FALSE(pass.Enabled());
    EXPECT_EQ(pass.PassMaterial(), nullptr);
}

TEST_F(FullScreenPassTest, EffectsRunEveryFrameEvenWithoutDrawing) {
    auto& effect = camera->Object().AddComponent<CountingEffect>();
    // Only steps, without asking for a picture: effects may carry game logic, so they must run on
    // machines that cannot draw.
    world.Step(3);
    EXPECT_EQ(effect.frames, 3);
}

TEST_F(FullScreenPassTest, PassDrawsThePictureThroughTheNamedShaderWithItsParameters) {
    AddSphere({0, 0, 0}, {1, 0, 0, 1});
    auto& pass = camera->Object().AddComponent<FullScreenPass>("Test/Tint");
    world.Step(1);
    ASSERT_NE(pass.PassMaterial(), nullptr);
    pass.SetVector("_Color", {0, 1, 1, 1});  // drops red
    pass.SetFloat("_Value", 1.0f);
    RENDER_OR_SKIP(image);
    // Outside the sphere, so this is the background times (0, 1, 1): red gone, green unchanged.
    const glm::vec4 corner = image.ColorAt(1, 1);
    EXPECT_NEAR(corner.r, 0.0f, 0.02f);
    EXPECT_NEAR(corner.g, BACKGROUND.g, 0.03f);
    EXPECT_NEAR(image.ColorAt(WIDTH / 2, HEIGHT / 2).r, 0.0f, 0.02f);  // the red sphere is black

    // Only the factor changes; the colour set before must stay in force, so the corner's green is
    // halved.
    pass.SetFloat("_Value", 0.5f);
    RENDER_OR_SKIP(dimmer);
    EXPECT_NEAR(dimmer.ColorAt(1, 1).g, BACKGROUND.g * 0.5f, 0.03f);
}

TEST_F(FullScreenPassTest, EffectsThatKeepThePictureRunButCostNoPass) {
    AddSphere({0, 0, 0}, {1, 0, 0, 1});
    RENDER_OR_SKIP(plain);
    // Read straight after the plain render, as it describes the latest frame; each chain's draw
    // calls are compared with this baseline.
    const int sceneDraws = Platform::Graphics::LastFrame().drawCalls;
    // Keepers must add nothing wherever they stand. In "tkkh" only t and h draw, so 2 passes;
    // green is kept by t and halved by h, giving 0.5, and t has removed the sphere's red.
    const struct {
        const char* name;
        const char* chain;  // k: keeps the picture, t: tints it (drops red), h: halves it
        int passes;
        float cornerGreen;  // of the background, as a share of its own
        bool sphereRed;
    } cases[] = {
        {"only keepers: the camera draws straight into the frame", "kk", 0, 1.0f, true},
        {"a keeper on either side of a pass", "ktk", 1, 1.0f, false},
        {"keepers between passes", "tkkh", 2, 0.5f, false},
        {"a keeper last, after a pass", "hk", 1, 0.5f, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<KeepingEffect*> keepers;
        std::vector<Platform::Component*> added;
        // Components are added from left to right, so the text of the chain gives their order on
        // the camera.
        for (const char* step = each.chain; *step != '\0'; ++step) {
            if (*step == 'k') {
                keepers.push_back(&camera->Object().AddComponent<KeepingEffect>());
                added.push_back(keepers.back());
                continue;
            }
            auto& pass = camera->Object().AddComponent<FullScreenPass>("Test/Tint");
            // A halving step uses white with factor 0.5, a tinting step drops red at factor 1, so
            // one shader serves both.
            pass.SetVector("_Color", *step == 't' ? glm::vec4(0, 1, 1, 1) : glm::vec4(1));
            pass.SetFloat("_Value", *step == 't' ? 1.0f : 0.5f);
            added.push_back(&pass);
        }
        world.Step(1);
        RENDER_OR_SKIP(image);
        EXPECT_EQ(Platform::Graphics::LastFrame().drawCalls, sceneDraws + each.passes);
        EXPECT_NEAR(image.ColorAt(1, 1).g, BACKGROUND.g * each.cornerGreen, 0.03f);
        const glm::vec4 middle = image.ColorAt(WIDTH / 2, HEIGHT / 2);
        // The limit of 0.2 separates a sphere whose red was dropped, near 0, from one that was
        // only halved.
        EXPECT_EQ(middle.r > 0.2f, each.sphereRed) << middle.r;
        // With keepers alone the picture must equal the plain one byte for byte, not just within a
        // tolerance.
        if (std::string_view(each.chain) == "kk") {
            EXPECT_EQ(image.pixels, plain.pixels);
        }
        for (const KeepingEffect* keeper : keepers) {
            EXPECT_EQ(keeper->frames, 2);  // the step and the picture
            EXPECT_TRUE(keeper->sameImage);
        }
        // Takes this chain off the camera so that passes do not add up from case to case.
        for (Platform::Component* component : added) {
            Platform::World::Destroy(*component);
        }
        // Gives the removals a frame to take effect before the next chain is added.
        world.Step(1);
    }
}

TEST_F(FullScreenPassTest, ShaderFilesAreFoundInTheAssetsFolder) {
    // "Test/Invert" is not registered in code, so it can only be found as a file once the assets
    // root points at the test content.
    Platform::Resources::SetAssetsRoot(KORVEL_RENDER_TEST_CONTENT);
    ASSERT_NE(Shader::Find("Test/Invert"), nullptr);
    camera->Object().AddComponent<FullScreenPass>("Test/Invert");
    world.Step(1);
    RENDER_OR_SKIP(image);
    const glm::vec4 corner = image.ColorAt(1, 1);
    // An inverted background is 1 minus each channel, which shows that the shader from the file
    // really drew the picture.
    EXPECT_NEAR(corner.r, 1.0f - BACKGROUND.r, 0.03f);
    EXPECT_NEAR(corner.g, 1.0f - BACKGROUND.g, 0.03f);
}

}  // namespace

namespace {

TEST_F(FullScreenPassTest, AMeshWhoseMaterialNamesAShaderIsDrawnThroughItWithItsParameters) {
    // Writes the texture coordinates as red and green and the parameter as blue, so one pixel
    // shows both the mapping and the value passed.
    Shader::Register("Test/UvColour",
                     "uniform float _Value;\n"
                     "void main() { fragColor = vec4(uv, _Value, 1.0); }\n");
    auto& object = world.Create("Sprite");
    auto material = std::make_shared<Platform::Material>(Shader::Find("Test/UvColour"));
    material->SetFloat("_Value", 1.0f);
    object.AddComponent<Platform::MeshRenderer>(Platform::MeshBuilders::Quad(), material);
    // Large enough to cover the middle and the samples 8 pixels to either side, yet small enough
    // to leave the corner to the background.
    object.Transform().LocalScale({3, 3, 3});
    world.Step(1);
    RENDER_OR_SKIP(image);
    const glm::vec4 middle = image.ColorAt(WIDTH / 2, HEIGHT / 2);
    EXPECT_NEAR(middle.b, 1.0f, 0.02f);
    // The middle of the quad has coordinates near (0.5, 0.5); the tolerance is wider than for blue
    // because they change from pixel to pixel.
    EXPECT_NEAR(middle.r, 0.5f, 0.1f);
    EXPECT_NEAR(middle.g, 0.5f, 0.1f);
    // Across the quad the texture coordinates change: one side is redder than the other.
    EXPECT_GT(std::abs(image.ColorAt(WIDTH / 2 - 8, HEIGHT / 2).r -
                       image.ColorAt(WIDTH / 2 + 8, HEIGHT / 2).r),
              0.1f);
    // The material's shader must affect its own mesh only, not the rest of the picture.
    EXPECT_NEAR(image.ColorAt(1, 1).g, BACKGROUND.g, 0.03f);
}

}  // namespace
