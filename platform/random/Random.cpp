#include "platform/random/Random.h"

#include "platform/random/RandomState.h"

#include <cmath>

namespace Platform {

namespace {

std::uint64_t SplitMix64(std::uint64_t& aState) {
    std::uint64_t z = (aState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t aValue, int aShift) {
    return (aValue << aShift) | (aValue >> (32 - aShift));
}

}  // namespace

RandomState::RandomState(std::uint64_t aSeed) {
    Random::Seed(aSeed);
}

Random::State Random::Save() {
    const std::uint32_t* words = Current<RandomState>::Get().words;
    return {words[0], words[1], words[2], words[3]};
}

void Random::Restore(const State& aState) {
    std::uint32_t* words = Current<RandomState>::Get().words;
    for (std::size_t i = 0; i < aState.size(); ++i) {
        words[i] = aState[i];
    }
}

void Random::Seed(std::uint64_t aSeed) {
    std::uint32_t* words = Current<RandomState>::Get().words;
    std::uint64_t s = aSeed;
    const std::uint64_t a = SplitMix64(s);
    const std::uint64_t b = SplitMix64(s);
    words[0] = static_cast<std::uint32_t>(a);
    words[1] = static_cast<std::uint32_t>(a >> 32);
    words[2] = static_cast<std::uint32_t>(b);
    words[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextUInt() {
    std::uint32_t* words = Current<RandomState>::Get().words;
    const std::uint32_t result = Rotl(words[1] * 5, 7) * 9;
    const std::uint32_t t = words[1] << 9;
    words[2] ^= words[0];
    words[3] ^= words[1];
    words[1] ^= words[2];
    words[0] ^= words[3];
    words[2] ^= t;
    words[3] = Rotl(words[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over (2^24 - 1) so both 0 and 1 can come out exactly.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float aMin, float aMax) {
    return aMin + (aMax - aMin) * Value();
}

int Random::Range(int aMin, int aMaxExclusive) {
    if (aMaxExclusive <= aMin) {
        return aMin;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(aMaxExclusive) -
                                                          static_cast<std::int64_t>(aMin));
    return aMin + static_cast<int>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32);
}

glm::vec3 Random::Range(const glm::vec3& aMin, const glm::vec3& aMax) {
    glm::vec3 value;
    value.z = Range(aMin.z, aMax.z);
    value.y = Range(aMin.y, aMax.y);
    value.x = Range(aMin.x, aMax.x);
    return value;
}

glm::vec2 Random::Range(const glm::vec2& aMin, const glm::vec2& aMax) {
    glm::vec2 value;
    value.y = Range(aMin.y, aMax.y);
    value.x = Range(aMin.x, aMax.x);
    return value;
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p = Range(glm::vec3(-1.0f), glm::vec3(1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float length = glm::length(p);
        if (length > 1e-4f) {
            return p / length;
        }
    }
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p = Range(glm::vec2(-1.0f), glm::vec2(1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

}  // namespace Platform
