// Opening the graphics on a thread of its own while the frame loop runs: the first frame
// drawn completes it on the drawing thread, failures reach `FinishOpening`, and a close
// while it is under way leaves nothing running.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/base/ScopeExit.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "support/TestWorld.h"

namespace {

using Platform::Graphics;
using Platform::Window;

Window::Settings Offscreen() {
    Window::Settings settings;
    settings.mode = Window::Mode::Offscreen;
    settings.width = 32;
    settings.height = 48;
    return settings;
}

class GraphicsOpeningTest : public TestSupport::WorldTest {
protected:
    static inline const glm::vec4 BACKGROUND{0.9f, 0.1f, 0.2f, 1.0f};

    void SetUp() override {
        if (!Platform::RenderOffscreen(8, 8)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3.0 on this machine (SDL offscreen/EGL)";
        }
        auto& cameraObject = world.Create("Main Camera");
        cameraObject.Tag(Platform::Camera::MAIN_CAMERA_TAG);
        cameraObject.AddComponent<Platform::Camera>().BackgroundColor(BACKGROUND);
    }
    // The device as the other tests of this process keep it: open offscreen.
    void TearDown() override { static_cast<void>(Graphics::Open(Offscreen())); }

    /// Steps one frame of the loop and returns the picture it drew, if it drew one.
    std::optional<Platform::Image> StepAndCapture() {
        std::optional<Platform::Image> picture;
        Graphics::CaptureNextFrame([&picture](const Platform::Image& aImage) { picture = aImage; });
        world.Step(1);
        return picture;
    }
};

TEST_F(GraphicsOpeningTest, TheFirstFrameDrawnCompletesTheOpeningOnTheDrawingThread) {
    Graphics::OpenInBackground(Offscreen());
    EXPECT_FALSE(Graphics::HasGL()) << "nothing draws before the opening completes";

    const std::optional<Platform::Image> picture = StepAndCapture();

    EXPECT_TRUE(Graphics::HasGL());
    EXPECT_TRUE(Graphics::FinishOpening()) << Graphics::FinishOpening().Error();
    ASSERT_TRUE(picture) << "the first frame after the opening is drawn";
    ASSERT_EQ(picture->width, 32);
    ASSERT_EQ(picture->height, 48);
    const glm::vec4 centre = picture->ColorAt(16, 24);
    EXPECT_NEAR(centre.r, BACKGROUND.r, 0.02f);
    EXPECT_NEAR(centre.g, BACKGROUND.g, 0.02f);
    EXPECT_NEAR(centre.b, BACKGROUND.b, 0.02f);
}

TEST_F(GraphicsOpeningTest, AFailedOpeningIsReportedAndTheGameRunsWithoutDrawing) {
    // A video driver SDL does not have: the window cannot be had.
    ASSERT_EQ(::setenv("SDL_VIDEODRIVER", "no-such-driver", 1), 0);
    const Platform::ScopeExit restore([] { ::unsetenv("SDL_VIDEODRIVER"); });
    Graphics::OpenInBackground(Window::Settings{});

    EXPECT_FALSE(StepAndCapture());

    EXPECT_FALSE(Graphics::HasGL());
    const Platform::Result<void> opened = Graphics::FinishOpening();
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Error().find("cannot start SDL video"), std::string::npos) << opened.Error();
    EXPECT_FALSE(Graphics::FinishOpening()) << "asked again, the same opening's outcome";
}

TEST_F(GraphicsOpeningTest, ClosingWhileOpeningEndsItAndAnotherOpeningWorks) {
    Graphics::OpenInBackground(Offscreen());
    Graphics::Close();
    EXPECT_FALSE(Graphics::HasGL());
    EXPECT_TRUE(Graphics::FinishOpening()) << "no opening left under way";
    EXPECT_FALSE(StepAndCapture());

    Graphics::OpenInBackground(Offscreen());
    EXPECT_TRUE(StepAndCapture());
}

}  // namespace
