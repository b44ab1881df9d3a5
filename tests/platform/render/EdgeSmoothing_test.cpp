#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "RenderTestScene.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Window.h"

namespace {

using Platform::Graphics;
using RenderTest::HEIGHT;
using RenderTest::WIDTH;

constexpr glm::vec4 WHITE{1, 1, 1, 1};

/// An unlit white sphere on the background: every pixel is one or the other, except where
/// the edges are smoothed.
class EdgeSmoothingTest : public RenderTest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AddSphere({0, 0, 0}, WHITE, Platform::ShaderKind::Unlit);
    }

    /// Pixels that are clearly neither the sphere nor the background.
    static int MixedPixels(const Platform::Image& aImage) {
        int mixed = 0;
        for (int y = 0; y < aImage.height; ++y) {
            for (int x = 0; x < aImage.width; ++x) {
                const glm::vec4 color = aImage.ColorAt(x, y);
                const float toBackground = glm::distance(glm::vec3(color), glm::vec3(BACKGROUND));
                const float toSphere = glm::distance(glm::vec3(color), glm::vec3(WHITE));
                mixed += toBackground > 0.1f && toSphere > 0.1f;
            }
        }
        return mixed;
    }
};

TEST_F(EdgeSmoothingTest, TheOutlineIsBlendedAndFlatAreasStayExact) {
    Graphics::Settings().edgeSmoothing = false;
    std::optional<Platform::Image> sharp = Render();
    if (!sharp) {
        GTEST_SKIP() << "no offscreen OpenGL ES 3.0 on this machine (SDL offscreen/EGL)";
    }
    if (Graphics::FrameSamples() > 1) {
        GTEST_SKIP() << "this device multisamples";
    }
    EXPECT_EQ(MixedPixels(*sharp), 0);

    Graphics::Settings().edgeSmoothing = true;
    RENDER_OR_SKIP(smooth);
    // A circle of about 40 pixels across: well over a hundred pixels along its outline.
    EXPECT_GT(MixedPixels(smooth), 40);
    for (const glm::ivec2 at : {glm::ivec2(1, 1), glm::ivec2(WIDTH / 2, HEIGHT / 2),
                                glm::ivec2(WIDTH - 2, HEIGHT - 2)}) {
        EXPECT_EQ(smooth.At(at.x, at.y), sharp->At(at.x, at.y)) << at.x << ", " << at.y;
    }
}

/// Passes its picture on unchanged.
class CopyEffect final : public Platform::ImageEffect {
public:
    void OnRenderImage(Platform::RenderTexture& aSource,
                       Platform::RenderTexture& aDestination) override {
        Graphics::Blit(aSource, aDestination);
    }
};

/// The device opened with multisampling, as on a GPU; afterwards as the other tests have it.
class MultisampledTest : public EdgeSmoothingTest {
protected:
    void SetUp() override {
        EdgeSmoothingTest::SetUp();
        Platform::Window::Settings settings;
        settings.mode = Platform::Window::Mode::Offscreen;
        settings.samples = 4;
        opened = static_cast<bool>(Graphics::Open(settings));
    }
    void TearDown() override {
        Platform::Window::Settings settings;
        settings.mode = Platform::Window::Mode::Offscreen;
        (void)Graphics::Open(settings);
    }
    bool opened = false;
};

TEST_F(MultisampledTest, ACameraWithImageEffectsIsMultisampledToo) {
    if (!opened) {
        GTEST_SKIP() << "no multisampled offscreen OpenGL ES 3.0 on this machine";
    }
    camera->Object().AddComponent<CopyEffect>();
    Graphics::Settings().edgeSmoothing = false;
    RENDER_OR_SKIP(image);
    EXPECT_GT(MixedPixels(image), 40);
}

}  // namespace
