#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/base/Current.h"

namespace Platform {

/// The audio module's state for one runtime: the effects as synthesised (each made on
/// first use, or all on a thread of their own when the device opens), the mixer, the gate
/// and the device.
struct AudioState : Current<AudioState> {
    AudioState();
    /// Closes the device first: its thread reads the mixer and the clips.
    ~AudioState();

    /// The clip of `aSound`, synthesised now if it has not been yet. Main thread only;
    /// a clip is complete before any voice refers to it.
    const std::vector<float>& Clip(Sound aSound);
    /// Starts synthesising every clip not made yet on a thread of its own, so the device
    /// opens without waiting for them; the next `Clip` takes them all (waiting for what
    /// is left). Main thread only.
    void SynthesiseInBackground();

    std::mutex mixing;  // held by the device's thread while it mixes
    Mixer mixer;
    std::array<std::vector<float>, SOUND_COUNT> clips;
    std::array<bool, SOUND_COUNT> made{};
    /// The clips being synthesised in the background (empty where one was made already).
    std::future<std::array<std::vector<float>, SOUND_COUNT>> synthesising;
    std::array<unsigned, SOUND_COUNT> started{};
    std::function<bool()> gate;
    bool allowed = true;       // the gate's answer at the last update
    double rollingAt = 0.0;    // unscaled time of the last `Audio::Rolling`
    std::uint32_t device = 0;  // SDL's device id; 0 while none is open
};

}  // namespace Platform
