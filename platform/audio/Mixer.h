#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Platform {

/// A brick-wall peak limiter: the gain drops at once to keep every output sample within
/// `CEILING`, and recovers smoothly (`RELEASE_SECONDS`) once the input falls back.
class Limiter {
public:
    static constexpr float CEILING = 0.891f;  // -1 dBFS
    static constexpr float RELEASE_SECONDS = 0.12f;

    explicit Limiter(int aSampleRate);

    [[nodiscard]] float Gain() const { return _gain; }
    float Process(float aIn);

private:
    float _release;
    float _gain = 1.0f;
};

/// Sums the playing effects into a mono buffer: one-shot voices (each a clip read at a
/// pitch and a level) and one loop whose pitch and level glide to the values last set,
/// then the limiter. The clips belong to the caller and must outlive their voices.
/// Not thread-safe: the audio state locks around it.
class Mixer {
public:
    /// Voices beyond this replace the oldest: a burst never grows without bound.
    static constexpr std::size_t MAX_VOICES = 48;
    /// Every voice is scaled by this before the limiter, so a few at once stay clean.
    static constexpr float MASTER = 0.6f;

    explicit Mixer(int aSampleRate);

    [[nodiscard]] std::size_t VoiceCount() const { return _voices.size(); }
    [[nodiscard]] float LoopLevel() const { return _loop.level; }
    [[nodiscard]] float LoopTarget() const { return _loop.targetLevel; }

    void Play(const std::vector<float>& aClip, float aLevel, float aPitch);
    /// The loop clip (null for none) and where its level and pitch are to glide.
    void SetLoop(const std::vector<float>* aClip, float aLevel, float aPitch);
    /// Lets the loop glide to silence (keeping its clip and pitch).
    void FadeLoop() { _loop.targetLevel = 0.0f; }
    /// Silences every voice and the loop at once.
    void StopAll();
    /// Writes the next `aOut.size()` samples.
    void Mix(std::span<float> aOut);

private:
    struct Voice {
        const std::vector<float>* clip = nullptr;
        double position = 0.0;
        float level = 1.0f;
        float pitch = 1.0f;
    };
    struct Loop {
        const std::vector<float>* clip = nullptr;
        double position = 0.0;
        float level = 0.0f;
        float pitch = 1.0f;
        float targetLevel = 0.0f;
        float targetPitch = 1.0f;
    };

    static float Read(const std::vector<float>& aClip, double aPosition);

    float _glide;
    std::vector<Voice> _voices;
    Loop _loop;
    Limiter _limiter;
};

}  // namespace Platform
