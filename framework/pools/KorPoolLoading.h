#pragma once

#include <vector>

#include "framework/pools/KorPoolPreset.h"

namespace Korvel::Pools {

/// The counting shared by both loaders: which preset and item come next, how many are done.
class KorPoolLoading {
public:
    /// Makes the "Pools" object the pools' parent and counts the items of every preset.
    void Begin(const std::vector<KorPoolPreset*>& aPools);
    /// Adds up to `aCountPerStep` pools; the progress afterwards, 0..1.
    float Step(const std::vector<KorPoolPreset*>& aPools, int aCountPerStep);
    [[nodiscard]] bool IsDone() const { return _current >= _count; }
    [[nodiscard]] int Current() const { return _current; }
    [[nodiscard]] int Count() const { return _count; }

private:
    int _currentPoolIndex = 0;
    int _currentItemIndex = 0;
    int _current = 0;
    int _count = 0;
};

}  // namespace Korvel::Pools
