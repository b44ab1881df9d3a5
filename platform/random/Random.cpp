/*
 * Produces repeatable random numbers from a seed. Each stream steps four 32-bit words in NextUInt,
 * and every other draw is built on that one output. The static Random functions look up the
 * current RandomState and draw from its game stream, except Effects(), which hands out the other
 * stream. Adding, dropping or reordering a draw shifts all later numbers of that stream and so
 * breaks replays.
 */
#include "platform/random/Random.h"

#include "platform/random/RandomState.h"

#include <cmath>

namespace Platform {

namespace {

/// Where the effects' stream starts apart from the game's for one seed.
constexpr std::uint64_t EFFECTS_STREAM = 0xE7FEC75u;

std::uint64_t SplitMix64(std::uint64_t& aState) {
    std::uint64_t z = (aState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// aShift must be 1 to 31: at 0 the right shift would be by 32, which is undefined.
std::uint32_t Rotl(std::uint32_t aValue, int aShift) {
    return (aValue << aShift) | (aValue >> (32 - aShift));
}

RandomStream& Game() {
    return Current<RandomState>::Get().game;
}

}  // namespace

// The stream ----------------------------------------------------------------------------

void RandomStream::Seed(std::uint64_t aSeed) {
    // SplitMix64 moves s on with each call and maps different states to different outputs, so a
    // and b cannot both be zero. An all-zero state would make NextUInt return 0 forever.
    std::uint64_t s = aSeed;
    const std::uint64_t a = SplitMix64(s);
    const std::uint64_t b = SplitMix64(s);
    _words[0] = static_cast<std::uint32_t>(a);
    _words[1] = static_cast<std::uint32_t>(a >> 32);
    _words[2] = static_cast<std::uint32_t>(b);
    _words[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t RandomStream::NextUInt() {
    const std::uint32_t result = Rotl(_words[1] * 5, 7) * 9;
    // Taken before _words[1] changes below; the order of these steps defines the sequence.
    const std::uint32_t t = _words[1] << 9;
    _words[2] ^= _words[0];
    _words[3] ^= _words[1];
    _words[1] ^= _words[2];
    _words[0] ^= _words[3];
    _words[2] ^= t;
    _words[3] = Rotl(_words[3], 11);
    return result;
}

float RandomStream::Value() {
    // 24 bits over (2^24 - 1) so both 0 and 1 can come out exactly.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomStream::Range(float aMin, float aMax) {
    return aMin + (aMax - aMin) * Value();
}

// An empty range uses no draw. Otherwise the 32-bit output is scaled by the span: for Range(1, 7),
// an output of 0x80000000 gives 6 / 2 = 3, so the result is 4.
int RandomStream::Range(int aMin, int aMaxExclusive) {
    if (aMaxExclusive <= aMin) {
        return aMin;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(aMaxExclusive) -
                                                          static_cast<std::int64_t>(aMin));
    return aMin + static_cast<int>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32);
}

glm::vec3 RandomStream::Range(const glm::vec3& aMin, const glm::vec3& aMax) {
    glm::vec3 value;
    value.z = Range(aMin.z, aMax.z);
    value.y = Range(aMin.y, aMax.y);
    value.x = Range(aMin.x, aMax.x);
    return value;
}

glm::vec2 RandomStream::Range(const glm::vec2& aMin, const glm::vec2& aMax) {
    glm::vec2 value;
    value.y = Range(aMin.y, aMax.y);
    value.x = Range(aMin.x, aMax.x);
    return value;
}

// Draws points in the enclosing cube until one falls in the ball, about half of them, so the
// number of draws used varies.
glm::vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p = Range(glm::vec3(-1.0f), glm::vec3(1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 RandomStream::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float length = glm::length(p);
        // Points close to the centre are drawn again, since dividing by a tiny length is imprecise
        // or, at zero, undefined.
        if (length > 1e-4f) {
            return p / length;
        }
    }
}

glm::vec2 RandomStream::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p = Range(glm::vec2(-1.0f), glm::vec2(1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

// The runtime's streams ----------------------------------------------------------------

RandomState::RandomState(std::uint64_t aSeed) : seed(aSeed) {
    // Replaces the streams' default seed of 0. Random::Seed works on the current RandomState, so
    // Get() must already yield this object here.
    Random::Seed(aSeed);
}

void Random::Seed(std::uint64_t aSeed) {
    RandomState& state = Current<RandomState>::Get();
    state.seed = aSeed;
    state.game.Seed(aSeed);
    // The XOR with a nonzero constant gives the two streams different seeds for any aSeed.
    state.effects.Seed(aSeed ^ EFFECTS_STREAM);
}

// Restore leaves the stored seed alone, so this goes back to the last seed, not to a restored
// state.
void Random::Restart() {
    Seed(Current<RandomState>::Get().seed);
}

Random::State Random::Save() {
    return Game().Save();
}

void Random::Restore(const State& aState) {
    Game().Restore(aState);
}

RandomStream& Random::Effects() {
    return Current<RandomState>::Get().effects;
}

std::uint32_t Random::NextUInt() {
    return Game().NextUInt();
}
float Random::Value() {
    return Game().Value();
}
float Random::Range(float aMin, float aMax) {
    return Game().Range(aMin, aMax);
}
int Random::Range(int aMin, int aMaxExclusive) {
    return Game().Range(aMin, aMaxExclusive);
}
glm::vec3 Random::Range(const glm::vec3& aMin, const glm::vec3& aMax) {
    return Game().Range(aMin, aMax);
}
glm::vec2 Random::Range(const glm::vec2& aMin, const glm::vec2& aMax) {
    return Game().Range(aMin, aMax);
}
glm::vec3 Random::InsideUnitSphere() {
    return Game().InsideUnitSphere();
}
glm::vec3 Random::OnUnitSphere() {
    return Game().OnUnitSphere();
}
glm::vec2 Random::InsideUnitCircle() {
    return Game().InsideUnitCircle();
}

}  // namespace Platform
