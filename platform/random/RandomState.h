#pragma once

#include <cstdint>

#include "platform/base/Current.h"
#include "platform/random/RandomStream.h"

namespace Platform {

/// The random streams of one runtime, seeded when it is made.
struct RandomState : Current<RandomState> {
    explicit RandomState(std::uint64_t aSeed);
    std::uint64_t seed = 0;
    /// What the game plays with: bodies, breaking, choices.
    RandomStream game;
    /// What is only drawn (particles, droplets): the game's numbers stay the same however
    /// many a frame shows.
    RandomStream effects;
};

}  // namespace Platform
