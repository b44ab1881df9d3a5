/*
 * Mixes one-shot voices and a gliding loop into a mono buffer, then scales and limits the sum
 * sample by sample. Voices hold pointers to clips, not copies, and are kept oldest first.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {

// The share of the missing gain restored per sample; after `RELEASE_SECONDS` about 37% of the gap
// to 1 is left.
Limiter::Limiter(int aSampleRate)
    : _release(1.0f - std::exp(-1.0f / (RELEASE_SECONDS * static_cast<float>(aSampleRate)))) {}

float Limiter::Process(float aIn) {
    _gain += (1.0f - _gain) * _release;
    const float magnitude = std::abs(aIn);
    // With the gain at 1, an input of 1.782 cuts it to 0.5. Silence never gets here, so the
    // division has no zero case.
    if (magnitude * _gain > CEILING) {
        _gain = CEILING / magnitude;
    }
    // The gain's division can round a hair above the ceiling; the clamp only trims that.
    return std::clamp(aIn * _gain, -CEILING, CEILING);
}

Mixer::Mixer(int aSampleRate)
    // The loop glides over about 40 ms, so a speed that changes once a frame never clicks.
    : _glide(1.0f - std::exp(-1.0f / (0.04f * static_cast<float>(aSampleRate)))),
      _limiter(aSampleRate) {
    _voices.reserve(MAX_VOICES);
}

void Mixer::Play(const std::vector<float>& aClip, float aLevel, float aPitch) {
    // Written as negated comparisons so that NaN is refused too.
    if (aClip.empty() || !(aLevel > 0.0f) || !(aPitch > 0.0f)) {
        return;
    }
    if (_voices.size() == MAX_VOICES) {
        // New voices are appended, so the front one is the oldest.
        _voices.erase(_voices.begin());
    }
    _voices.push_back(Voice{&aClip, 0.0, aLevel, aPitch});
}

void Mixer::SetLoop(const std::vector<float>* aClip, float aLevel, float aPitch) {
    // Another clip starts from its beginning at level 0 and fades in.
    if (aClip != _loop.clip) {
        _loop = Loop{};
        _loop.clip = aClip;
    }
    _loop.targetLevel = std::isfinite(aLevel) ? std::max(0.0f, aLevel) : 0.0f;
    _loop.targetPitch = std::isfinite(aPitch) && aPitch > 0.0f ? aPitch : 1.0f;
    if (_loop.level == 0.0f) {
        _loop.pitch = _loop.targetPitch;  // a loop fading in starts at its pitch
    }
}

void Mixer::StopAll() {
    _voices.clear();
    _loop.level = 0.0f;
    _loop.targetLevel = 0.0f;
}

// Position 2.25 gives three quarters of sample 2 and a quarter of sample 3; the last sample blends
// toward silence. The position must lie inside the clip, which `Mix` checks first.
float Mixer::Read(const std::vector<float>& aClip, double aPosition) {
    const auto at = static_cast<std::size_t>(aPosition);
    const auto frac = static_cast<float>(aPosition - static_cast<double>(at));
    const float next = at + 1 < aClip.size() ? aClip[at + 1] : 0.0f;
    return aClip[at] + (next - aClip[at]) * frac;
}

void Mixer::Mix(std::span<float> aOut) {
    std::fill(aOut.begin(), aOut.end(), 0.0f);
    for (Voice& voice : _voices) {
        const std::vector<float>& clip = *voice.clip;
        const auto length = static_cast<double>(clip.size());
        for (float& sample : aOut) {
            if (voice.position >= length) {
                break;
            }
            sample += voice.level * Read(clip, voice.position);
            voice.position += voice.pitch;
        }
    }
    std::erase_if(_voices, [](const Voice& aVoice) {
        return aVoice.position >= static_cast<double>(aVoice.clip->size());
    });
    if (_loop.clip != nullptr && !_loop.clip->empty()) {
        const std::vector<float>& clip = *_loop.clip;
        const auto length = static_cast<double>(clip.size());
        for (float& sample : aOut) {
            _loop.level += (_loop.targetLevel - _loop.level) * _glide;
            _loop.pitch += (_loop.targetPitch - _loop.pitch) * _glide;
            // Past the clip's end the reading wraps to its start (the clip is seamless).
            const auto at = static_cast<std::size_t>(_loop.position);
            const auto frac = static_cast<float>(_loop.position - static_cast<double>(at));
            const float next = clip[at + 1 < clip.size() ? at + 1 : 0];
            sample += _loop.level * (clip[at] + (next - clip[at]) * frac);
            // `fmod` keeps the position inside the clip even when one step is longer than the
            // whole clip.
            _loop.position = std::fmod(_loop.position + _loop.pitch, length);
        }
    }
    for (float& sample : aOut) {
        // Two full-level peaks that coincide sum to 1.2 here, so the limiter lowers the gain to
        // about 0.74.
        sample = _limiter.Process(sample * MASTER);
    }
}

}  // namespace Platform
