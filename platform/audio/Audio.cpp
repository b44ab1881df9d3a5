/*
 * Connects the game's calls to SDL's audio device through one shared mixer: the main thread starts
 * voices and steers the rolling loop, and the device's callback pulls the samples out. Both sides
 * hold `mixing` while they touch the mixer; the gate, clips and counters are used outside it.
 * `Play` asks the gate itself, whereas `Rolling` goes by the answer `Update` last stored.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioState.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

AudioState& State() {
    return Current<AudioState>::Get();
}

// Runs on SDL's audio thread. The size arrives in bytes, so 512 mono floats come as 2048.
void Pull(void* aState, Uint8* aStream, int aBytes) {
    auto& state = *static_cast<AudioState*>(aState);
    const std::span<float> out(reinterpret_cast<float*>(aStream),
                               static_cast<std::size_t>(aBytes) / sizeof(float));
    const std::lock_guard lock(state.mixing);
    state.mixer.Mix(out);
}

bool AskGate(AudioState& aState) {
    return !aState.gate || aState.gate();
}

}  // namespace

Result<void> Audio::Open() {
    AudioState& state = State();
    if (state.device != 0) {
        return {};
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Failure{std::string("no audio: ") + SDL_GetError()};
    }
    // Made meanwhile: the device plays silence until the first effect asks for its clip.
    state.SynthesiseInBackground();
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 11 ms: a tap is heard with the frame that raised it
    want.callback = &Pull;
    want.userdata = &state;
    // SDL converts to whatever the device plays.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        // Copied before the subsystem is shut down, which could change SDL's error text.
        std::string error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Failure{std::move(error)};
    }
    state.device = device;
    // SDL opens a device paused; the callbacks start here.
    SDL_PauseAudioDevice(device, 0);
    return {};
}

bool Audio::IsOpen() {
    return State().device != 0;
}

void Audio::Close() {
    AudioState& state = State();
    if (state.device == 0) {
        return;
    }
    // Called without holding `mixing`: SDL waits for a running callback to end, and that callback
    // may be waiting for the lock.
    SDL_CloseAudioDevice(state.device);
    state.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetGate(std::function<bool()> aAllowed) {
    AudioState& state = State();
    state.gate = std::move(aAllowed);
    Update();
}

bool Audio::IsAllowed() {
    return AskGate(State());
}

void Audio::Play(Sound aSound, float aVolume, float aPitch) {
    AudioState& state = State();
    if (!AskGate(state)) {
        return;
    }
    // Fetched before locking, since it may wait for synthesis and would stall the device's thread.
    const std::vector<float>& clip = state.Clip(aSound);
    ++state.started[static_cast<std::size_t>(aSound)];
    const std::lock_guard lock(state.mixing);
    state.mixer.Play(clip, aVolume, aPitch);
}

unsigned Audio::Started(Sound aSound) {
    return State().started[static_cast<std::size_t>(aSound)];
}

float Audio::RollingLevel() {
    AudioState& state = State();
    const std::lock_guard lock(state.mixing);
    return state.mixer.LoopTarget();
}

void Audio::Rolling(float aSpeed) {
    AudioState& state = State();
    const float u =
        std::isfinite(aSpeed) ? std::clamp(aSpeed / ROLLING_FULL_SPEED, 0.0f, 1.0f) : 0.0f;
    // The square root lifts slow rolling: at 4.5 m/s u is 0.25, giving level 0.275 and pitch
    // 0.825.
    const float level = state.allowed ? 0.55f * std::sqrt(u) : 0.0f;
    // The loop is made the first time the ball rolls, not for every level that loads.
    const bool made = state.made[static_cast<std::size_t>(Sound::Rolling)];
    // Once made, the clip is passed even at level 0, because a changed pointer makes `SetLoop`
    // restart the loop instead of gliding it out.
    const std::vector<float>* clip = level > 0.0f || made ? &state.Clip(Sound::Rolling) : nullptr;
    state.rollingAt = Time::UnscaledTime();
    const std::lock_guard lock(state.mixing);
    state.mixer.SetLoop(clip, level, 0.6f + 0.9f * u);
}

void Audio::Update() {
    AudioState& state = State();
    state.allowed = AskGate(state);
    const std::lock_guard lock(state.mixing);
    if (!state.allowed) {
        state.mixer.StopAll();
    } else if (Time::UnscaledTime() - state.rollingAt > ROLLING_HOLD) {
        state.mixer.FadeLoop();
    }
}

void Audio::Mix(std::span<float> aOut) {
    AudioState& state = State();
    const std::lock_guard lock(state.mixing);
    state.mixer.Mix(aOut);
}

}  // namespace Platform
