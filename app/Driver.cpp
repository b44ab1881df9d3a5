#include "app/Driver.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/Screenshots.h"
#include "core/logger/A.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/PlatformTypes.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Store.h"
#include "platform/time/Time.h"

namespace App {

namespace {
std::atomic<bool> g_stop{false};
constexpr float HEADLESS_FRAME = 1.0f / 60.0f;
constexpr float TARGET_FRAME_RATE = 60.0f;

/// The data directory (created when missing) and the store in it.
std::string StartStore(const Options& aOptions) {
    const auto folder = Platform::DataDirectory::Resolve(aOptions.dataDir);
    if (std::string problem = Platform::DataDirectory::Prepare(folder); !problem.empty()) {
        return problem;
    }
    std::string problem;
    Platform::Store::Open(folder, &problem);
    return problem;
}

/// The scene file asked for, or an empty main scene.
std::string OpenFirstScene(const Options& aOptions) {
    if (aOptions.scene.empty()) {
        Platform::SceneManager::CreateScene("Main");
        return {};
    }
    if (!Platform::SceneFiles::Exists(aOptions.scene)) {
        return Platform::SceneFiles::PathOf(aOptions.scene).string() + ": the file does not exist";
    }
    // A bad file has been reported with its place and problem by now.
    if (Platform::SceneManager::LoadScene(aOptions.scene) == nullptr) {
        return "the scene `" + aOptions.scene + "` was not opened";
    }
    return {};
}
}  // namespace

void RequestStop() {
    g_stop = true;
}

RunSummary Run(const Options& aOptions) {
    g_stop = false;
    RunSummary summary;
    Platform::ResetRuntime(aOptions.seed);
    if (aOptions.verbosity) {
        Korvel::Core::A::verbosity = *aOptions.verbosity;
    }
    Platform::RegisterPlatformTypes(Platform::ComponentRegistry::Instance());
    if (std::string problem = StartStore(aOptions); !problem.empty()) {
        summary.error = problem;
        return summary;
    }
    if (std::string problem = OpenFirstScene(aOptions); !problem.empty()) {
        summary.error = problem;
        return summary;
    }

    // A window unless headless; headless draws (offscreen) only to take screenshots. A
    // missing window is not fatal: the game plays on without drawing.
    Screenshots screenshots;
    if (!aOptions.screenshotDir.empty() &&
        !screenshots.Open(aOptions.screenshotDir, summary.error)) {
        Platform::Store::Close();
        return summary;
    }
    if (!aOptions.headless || screenshots.Active()) {
        Platform::Window::Settings settings;
        settings.mode =
            aOptions.headless ? Platform::Window::Mode::Offscreen : Platform::Window::Mode::Visible;
        std::string error;
        if (!Platform::Graphics::Open(settings, error)) {
            if (screenshots.Active()) {
                summary.error = "screenshots need OpenGL ES 3.0: " + error;
                Platform::Store::Close();
                return summary;
            }
            std::fprintf(stderr, "korvel-ball: no window (%s); playing without drawing\n",
                         error.c_str());
        }
    }

    using Clock = std::chrono::steady_clock;
    const auto framePeriod = std::chrono::duration<double>(1.0 / TARGET_FRAME_RATE);
    auto last = Clock::now();
    while (!g_stop && !Platform::Graphics::QuitRequested() && !Platform::Input::QuitRequested() &&
           (!aOptions.frames || summary.frames < *aOptions.frames)) {
        screenshots.BeforeFrame(summary.frames + 1,
                                aOptions.frames && summary.frames + 1 == *aOptions.frames);
        if (aOptions.headless) {
            Platform::FrameLoop::RunFrame(HEADLESS_FRAME);
        } else {
            const auto now = Clock::now();
            Platform::FrameLoop::RunFrame(std::chrono::duration<float>(now - last).count());
            last = now;
            std::this_thread::sleep_until(now + framePeriod);
        }
        ++summary.frames;
    }
    summary.simulatedSeconds = Platform::Time::TimeSinceStart();
    Platform::Store::Save();  // what was written and not yet saved is kept too
    Platform::Store::Close();
    if (!screenshots.Error().empty()) {
        summary.error = screenshots.Error();
    }
    Platform::Graphics::Close();
    return summary;
}

}  // namespace App
