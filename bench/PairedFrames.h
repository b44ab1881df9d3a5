#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/app/FrameLoop.h"
#include "platform/render/Graphics.h"

namespace Bench {

/// What a switch adds to a drawn frame: each iteration draws one frame with `aSwitch(false)`
/// and one with `aSwitch(true)`, each timed to the GL's finish, and the median of the pairs'
/// differences (ms) is returned, so the machine's drift over the run falls out.
template <class Switch>
double MedianAddedMs(benchmark::State& aState, float aFrameSeconds, Switch aSwitch) {
    const auto timedFrame = [&](bool aOn) {
        aSwitch(aOn);
        const auto start = std::chrono::steady_clock::now();
        Platform::FrameLoop::RunFrame(aFrameSeconds);
        Platform::Graphics::Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    std::vector<double> added;
    for (auto _ : aState) {
        const double off = timedFrame(false);
        const double on = timedFrame(true);
        added.push_back(on - off);
    }
    if (added.empty()) {
        return 0.0;
    }
    const auto middle = added.begin() + static_cast<std::ptrdiff_t>(added.size() / 2);
    std::nth_element(added.begin(), middle, added.end());
    return *middle;
}

}  // namespace Bench
