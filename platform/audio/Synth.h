#pragma once

#include <vector>

#include "platform/audio/Sound.h"

namespace Platform {

/// Synthesises one effect as mono samples at `aSampleRate`: noise, oscillators with
/// pitch sweeps, filters and envelopes, from a fixed seed per effect (the same samples
/// every run; the game's random source is not touched, so replays stay exact). Every clip
/// starts and ends at silence and peaks at `CLIP_PEAK`; `Sound::Rolling` is a seamless loop.
[[nodiscard]] std::vector<float> Synthesise(Sound aSound, int aSampleRate);

/// The peak of every synthesised clip: one effect alone stays well below full scale.
inline constexpr float CLIP_PEAK = 0.7f;

}  // namespace Platform
