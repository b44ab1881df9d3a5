#include "platform/audio/AudioState.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"

namespace Platform {

AudioState::AudioState() : mixer(Audio::SAMPLE_RATE) {}

AudioState::~AudioState() {
    Audio::Close();
}

const std::vector<float>& AudioState::Clip(Sound aSound) {
    const auto index = static_cast<std::size_t>(aSound);
    if (!made[index]) {
        clips[index] = Synthesise(aSound, Audio::SAMPLE_RATE);
        made[index] = true;
    }
    return clips[index];
}

}  // namespace Platform
