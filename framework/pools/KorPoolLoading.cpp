/*
 * Walks the items of a list of presets and adds one pool for each, a limited number per step.
 * Begin fixes the total and rewinds; Step then resumes from the stored preset and item indices, so
 * both need the same list.
 */
#include "framework/pools/KorPoolLoading.h"

#include "framework/pools/KorPool.h"
#include "platform/scene/World.h"

namespace Korvel::Pools {

void KorPoolLoading::Begin(const std::vector<KorPoolPreset*>& aPools) {
    KorPool::SetParent(&Platform::World::Create("Pools").Transform());
    _current = 0;
    _count = 0;
    for (const KorPoolPreset* preset : aPools) {
        // Missing presets count as zero items, matching Step, which skips them.
        if (preset != nullptr) {
            _count += static_cast<int>(preset->items.size());
        }
    }
    _currentPoolIndex = 0;
    _currentItemIndex = 0;
}

float KorPoolLoading::Step(const std::vector<KorPoolPreset*>& aPools, int aCountPerStep) {
    // The last step is cut to what remains: with 10 of 12 done and 5 allowed, it adds 2.
    const int n = std::min(aCountPerStep, _count - _current);
    for (int i = 0; i < n; ++i) {
        // Past the current preset's items (or a missing preset): on to the next preset.
        while (_currentPoolIndex < static_cast<int>(aPools.size()) &&
               (aPools[static_cast<std::size_t>(_currentPoolIndex)] == nullptr ||
                _currentItemIndex >=
                    static_cast<int>(
                        aPools[static_cast<std::size_t>(_currentPoolIndex)]->items.size()))) {
            // With presets of 3, 0 and 4 items, the fourth pool passes over the empty one and
            // takes item 0 of the third.
            ++_currentPoolIndex;
            _currentItemIndex = 0;
        }
        if (_currentPoolIndex >= static_cast<int>(aPools.size())) {
            _current = _count;  // the presets changed under the loader: nothing left
            break;
        }
        const auto& preset = *aPools[static_cast<std::size_t>(_currentPoolIndex)];
        KorPool::Add(preset.items[static_cast<std::size_t>(_currentItemIndex)]);
        ++_currentItemIndex;
        ++_current;
    }
    return _count > 0 ? static_cast<float>(_current) / static_cast<float>(_count) : 1.0f;
}

}  // namespace Korvel::Pools
