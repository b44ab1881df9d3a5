#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform::SynthTools {

/// The building blocks of the effects: a seeded noise source, oscillators, filters,
/// envelopes and a mono buffer to write into. Plain values, no allocation per sample.

inline constexpr float PI = 3.14159265358979f;
inline constexpr float TAU = 2.0f * PI;

/// White noise in [-1, 1) from a fixed seed (xorshift32).
class Noise {
public:
    explicit Noise(std::uint32_t aSeed) : _state(aSeed != 0 ? aSeed : 0x9e3779b9u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
    /// Uniform in [aLow, aHigh).
    float Range(float aLow, float aHigh) { return aLow + (aHigh - aLow) * (Next() * 0.5f + 0.5f); }

private:
    std::uint32_t _state;
};

/// A sine (or a few odd harmonics of it) whose frequency may change every sample.
class Oscillator {
public:
    float Sine(float aHz, float aRate) {
        Advance(aHz, aRate);
        return std::sin(TAU * _phase);
    }
    /// A band-limited-enough sawtooth: the first `aHarmonics` partials at 1/n.
    float Saw(float aHz, float aRate, int aHarmonics) {
        Advance(aHz, aRate);
        float sum = 0.0f;
        for (int n = 1; n <= aHarmonics && n * aHz < 0.45f * aRate; ++n) {
            sum += std::sin(TAU * _phase * static_cast<float>(n)) / static_cast<float>(n);
        }
        return sum * 0.6f;
    }
    /// A soft square: odd partials 1, 3, 5 with falling weight.
    float SoftSquare(float aHz, float aRate) {
        Advance(aHz, aRate);
        const float x = TAU * _phase;
        return std::sin(x) + 0.3f * std::sin(3.0f * x) + 0.12f * std::sin(5.0f * x);
    }

private:
    void Advance(float aHz, float aRate) {
        _phase += aHz / aRate;
        _phase -= std::floor(_phase);
    }
    float _phase = 0.0f;
};

/// A one-pole low-pass; `HighPass` is the input minus the low-passed part.
class OnePole {
public:
    void Cutoff(float aHz, float aRate) { _a = 1.0f - std::exp(-TAU * aHz / aRate); }
    float LowPass(float aIn) { return _z += _a * (aIn - _z); }
    float HighPass(float aIn) { return aIn - LowPass(aIn); }

private:
    float _a = 1.0f;
    float _z = 0.0f;
};

/// A biquad (RBJ cookbook): band-pass with 0 dB peak, or a resonant low-pass.
class Biquad {
public:
    void BandPass(float aHz, float aQ, float aRate) {
        const float w = TAU * std::min(aHz, 0.45f * aRate) / aRate;
        const float alpha = std::sin(w) / (2.0f * aQ);
        Set(alpha, 0.0f, -alpha, 1.0f + alpha, -2.0f * std::cos(w), 1.0f - alpha);
    }
    void LowPass(float aHz, float aQ, float aRate) {
        const float w = TAU * std::min(aHz, 0.45f * aRate) / aRate;
        const float alpha = std::sin(w) / (2.0f * aQ);
        const float c = std::cos(w);
        Set((1.0f - c) * 0.5f, 1.0f - c, (1.0f - c) * 0.5f, 1.0f + alpha, -2.0f * c, 1.0f - alpha);
    }
    float Process(float aIn) {
        const float out = _b0 * aIn + _z1;
        _z1 = _b1 * aIn - _a1 * out + _z2;
        _z2 = _b2 * aIn - _a2 * out;
        return out;
    }

private:
    void Set(float aB0, float aB1, float aB2, float aA0, float aA1, float aA2) {
        _b0 = aB0 / aA0;
        _b1 = aB1 / aA0;
        _b2 = aB2 / aA0;
        _a1 = aA1 / aA0;
        _a2 = aA2 / aA0;
    }
    float _b0 = 1.0f, _b1 = 0.0f, _b2 = 0.0f, _a1 = 0.0f, _a2 = 0.0f;
    float _z1 = 0.0f, _z2 = 0.0f;
};

/// A plucked string (Karplus-Strong): a burst of noise circulating through a delay line
/// one period long, softened on every pass.
class Pluck {
public:
    Pluck(float aHz, float aRate, Noise& aNoise, float aDamping)
        : _line(std::max<std::size_t>(2, static_cast<std::size_t>(aRate / aHz))),
          _damping(aDamping) {
        for (float& sample : _line) {
            sample = aNoise.Next();
        }
    }
    float Next() {
        const std::size_t next = (_at + 1) % _line.size();
        const float out = _line[_at];
        _line[_at] = _damping * 0.5f * (out + _line[next]);
        _at = next;
        return out;
    }

private:
    std::vector<float> _line;
    std::size_t _at = 0;
    float _damping;
};

/// Exponential decay with time constant `aTau` seconds.
inline float Decay(float aT, float aTau) {
    return aT < 0.0f ? 0.0f : std::exp(-aT / aTau);
}
/// A linear rise over `aAttack` seconds, then an exponential decay.
inline float Strike(float aT, float aAttack, float aTau) {
    if (aT < 0.0f) {
        return 0.0f;
    }
    return aT < aAttack ? aT / aAttack : std::exp(-(aT - aAttack) / aTau);
}
/// An exponential sweep from `aFrom` to `aTo` over `aSeconds` (held after).
inline float Sweep(float aT, float aFrom, float aTo, float aSeconds) {
    const float u = std::clamp(aT / aSeconds, 0.0f, 1.0f);
    return aFrom * std::pow(aTo / aFrom, u);
}
/// A smooth hump over [0, aSeconds] peaking at `aPeak` (a fraction of the length).
inline float Hump(float aT, float aSeconds, float aPeak) {
    const float u = std::clamp(aT / aSeconds, 0.0f, 1.0f);
    const float v = u < aPeak ? u / aPeak : 1.0f - (u - aPeak) / (1.0f - aPeak);
    return v * v * (3.0f - 2.0f * v);
}

/// A mono clip under construction.
struct Buffer {
    Buffer(float aSeconds, int aRate)
        : rate(aRate), samples(static_cast<std::size_t>(aSeconds * static_cast<float>(aRate))) {}
    [[nodiscard]] std::size_t Size() const { return samples.size(); }
    [[nodiscard]] float Time(std::size_t aIndex) const {
        return static_cast<float>(aIndex) / static_cast<float>(rate);
    }
    [[nodiscard]] std::size_t Index(float aSeconds) const {
        return std::min(
            Size(), static_cast<std::size_t>(std::max(0.0f, aSeconds) * static_cast<float>(rate)));
    }

    int rate;
    std::vector<float> samples;
};

}  // namespace Platform::SynthTools
