#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/base/Current.h"

namespace Platform {

/// The audio module's state for one runtime: the effects as synthesised (each made on
/// first use, or all when the device opens), the mixer, the gate and the device.
struct AudioState : Current<AudioState> {
    AudioState();
    /// Closes the device first: its thread reads the mixer and the clips.
    ~AudioState();

    /// The clip of `aSound`, synthesised now if it has not been yet. Main thread only;
    /// a clip is complete before any voice refers to it.
    const std::vector<float>& Clip(Sound aSound);

    std::mutex mixing;  // held by the device's thread while it mixes
    Mixer mixer;
    std::array<std::vector<float>, SOUND_COUNT> clips;
    std::array<bool, SOUND_COUNT> made{};
    std::array<unsigned, SOUND_COUNT> started{};
    std::function<bool()> gate;
    bool allowed = true;       // the gate's answer at the last update
    double rollingAt = 0.0;    // unscaled time of the last `Audio::Rolling`
    std::uint32_t device = 0;  // SDL's device id; 0 while none is open
};

}  // namespace Platform
