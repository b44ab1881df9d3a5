#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/audio/Audio.h"

namespace AudioTesting {

/// Pulls `aSeconds` of the mix in device-sized blocks, as the device's thread would.
inline std::vector<float> Pull(float aSeconds) {
    std::vector<float> out(static_cast<std::size_t>(aSeconds * Platform::Audio::SAMPLE_RATE));
    constexpr std::size_t BLOCK = 512;
    for (std::size_t at = 0; at < out.size(); at += BLOCK) {
        Platform::Audio::Mix(std::span(out).subspan(at, std::min(BLOCK, out.size() - at)));
    }
    return out;
}

inline float Peak(std::span<const float> aSamples) {
    float peak = 0.0f;
    for (float sample : aSamples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

inline float Rms(std::span<const float> aSamples) {
    double sum = 0.0;
    for (float sample : aSamples) {
        sum += static_cast<double>(sample) * sample;
    }
    return aSamples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / aSamples.size()));
}

/// The peak in dBFS (full scale, 1.0, is 0 dB).
inline float PeakDbfs(std::span<const float> aSamples) {
    return 20.0f * std::log10(std::max(Peak(aSamples), 1e-9f));
}

}  // namespace AudioTesting
