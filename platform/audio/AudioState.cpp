/*
 * Keeps one finished clip per effect, filled either by a background task or on first request, with
 * `made` telling which slots are final.
 */
#include "platform/audio/AudioState.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"

namespace Platform {

AudioState::AudioState() : mixer(Audio::SAMPLE_RATE) {}

AudioState::~AudioState() {
    Audio::Close();
}

void AudioState::SynthesiseInBackground() {
    if (synthesising.valid()) {
        return;
    }
    // The task gets a copy of `made` and returns its own array, so it shares no members with the
    // main thread.
    synthesising = std::async(std::launch::async, [wanted = made] {
        std::array<std::vector<float>, SOUND_COUNT> all;
        for (Sound sound : ALL_SOUNDS) {
            const auto index = static_cast<std::size_t>(sound);
            if (!wanted[index]) {
                all[index] = Synthesise(sound, Audio::SAMPLE_RATE);
            }
        }
        return all;
    });
}

const std::vector<float>& AudioState::Clip(Sound aSound) {
    if (synthesising.valid()) {
        // `get` leaves the future invalid, so the results are taken over once.
        std::array<std::vector<float>, SOUND_COUNT> all = synthesising.get();
        for (std::size_t i = 0; i < SOUND_COUNT; ++i) {
            if (!made[i]) {
                clips[i] = std::move(all[i]);
                made[i] = true;
            }
        }
    }
    const auto index = static_cast<std::size_t>(aSound);
    if (!made[index]) {
        clips[index] = Synthesise(aSound, Audio::SAMPLE_RATE);
        made[index] = true;
    }
    return clips[index];
}

}  // namespace Platform
