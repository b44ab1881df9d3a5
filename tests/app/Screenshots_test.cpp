// A run that takes screenshots draws while its graphics open meanwhile: the first frame's
// picture is written, and a run that finds no OpenGL fails saying so, writing none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessRun.h"
#include "app/Driver.h"
#include "platform/base/ScopeExit.h"
#include "platform/render/Image.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* NO_GL = "screenshots need OpenGL ES 3.0: ";

App::Options ScreenshotRun(const TestSupport::TempFolder& aFolder) {
    App::Options options = TestSupport::HeadlessRun(aFolder.Path() / "data");
    options.screenshotDir = (aFolder.Path() / "shots").string();
    options.frames = 2;
    return options;
}

TEST(ScreenshotRunTest, TheFirstFramesPictureIsWritten) {
    const TestSupport::TempFolder folder;
    const App::RunSummary summary = App::Run(ScreenshotRun(folder));
    if (summary.error.rfind(NO_GL, 0) == 0) {
        GTEST_SKIP() << "no offscreen OpenGL ES 3.0 on this machine: " << summary.error;
    }

    ASSERT_EQ(summary.error, "");
    EXPECT_EQ(summary.frames, 2u);
    const Platform::Result<Platform::Image> first =
        Platform::Image::ReadPng((folder.Path() / "shots" / "frame-000001.png").string());
    ASSERT_TRUE(first) << first.Error();
    EXPECT_EQ(first->width, 414);
    EXPECT_EQ(first->height, 896);
}

TEST(ScreenshotRunTest, WithoutOpenGLTheRunFailsAndSaysWhy) {
    // A video driver SDL does not have. A window, not offscreen: SDL's video restarts for
    // it even when an earlier test of this process started it offscreen.
    ASSERT_EQ(::setenv("SDL_VIDEODRIVER", "no-such-driver", 1), 0);
    const Platform::ScopeExit restore([] { ::unsetenv("SDL_VIDEODRIVER"); });
    const TestSupport::TempFolder folder;
    App::Options options = ScreenshotRun(folder);
    options.headless = false;

    const App::RunSummary summary = App::Run(options);

    EXPECT_EQ(summary.error.rfind(NO_GL, 0), 0u) << summary.error;
    EXPECT_NE(summary.error.find("cannot start SDL video"), std::string::npos) << summary.error;
    EXPECT_FALSE(fs::exists(folder.Path() / "shots" / "frame-000001.png"));
}

}  // namespace
