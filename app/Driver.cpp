#include "app/Driver.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace App {

namespace {
std::atomic<bool> g_stop{false};
constexpr float HEADLESS_FRAME = 1.0f / 60.0f;
constexpr float TARGET_FRAME_RATE = 60.0f;
}  // namespace

void RequestStop() {
    g_stop = true;
}

RunSummary Run(const Options& aOptions) {
    g_stop = false;
    Platform::ResetRuntime(aOptions.seed);
    Platform::SceneManager::CreateScene("Main");

    using Clock = std::chrono::steady_clock;
    const auto framePeriod = std::chrono::duration<double>(1.0 / TARGET_FRAME_RATE);
    auto last = Clock::now();
    RunSummary summary;
    while (!g_stop && (!aOptions.frames || summary.frames < *aOptions.frames)) {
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
    return summary;
}

}  // namespace App
