#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Platform {

/// The game's sound effects, each synthesised by `Synthesise` (Synth.h). `Rolling` is the
/// one loop (its pitch and level follow the ball's speed); the others play once.
enum class Sound {
    Rolling,
    GlassBreak,
    CrystalShatter,
    RopeThrow,
    RopeCatch,
    CatapultStretch,
    CatapultLaunch,
    EnemyHammer,
    Booster,
    GrillSizzle,
    Finish,
    ButtonTap,
    Coin,
};

inline constexpr std::size_t SOUND_COUNT = static_cast<std::size_t>(Sound::Coin) + 1;

/// Every effect, in declaration order (for building the bank and for tests).
inline constexpr std::array<Sound, SOUND_COUNT> ALL_SOUNDS = {
    Sound::Rolling,   Sound::GlassBreak,      Sound::CrystalShatter, Sound::RopeThrow,
    Sound::RopeCatch, Sound::CatapultStretch, Sound::CatapultLaunch, Sound::EnemyHammer,
    Sound::Booster,   Sound::GrillSizzle,     Sound::Finish,         Sound::ButtonTap,
    Sound::Coin,
};

[[nodiscard]] std::string_view SoundName(Sound aSound);

}  // namespace Platform
