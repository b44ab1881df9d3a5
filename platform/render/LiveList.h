#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Current.h"

namespace Platform {

/// The live components of one kind for one runtime (a member of the render state).
template <class T>
struct LiveListState : Current<LiveListState<T>> {
    std::vector<T*> items;
};

/// The live (enabled, active) components of one kind, kept by their OnEnable/OnDisable so
/// the renderer walks a flat list each frame instead of searching the scenes.
template <class T>
class LiveList {
public:
    static void Add(T* aItem) {
        auto& items = Current<LiveListState<T>>::Get().items;
        if (std::find(items.begin(), items.end(), aItem) == items.end()) {
            items.push_back(aItem);
        }
    }
    /// Does nothing without a runtime: components held past it (a test's leftovers)
    /// leave from their destructors.
    static void Remove(T* aItem) {
        if (auto* state = Current<LiveListState<T>>::Find()) {
            std::erase(state->items, aItem);
        }
    }
    /// In the order they became live.
    [[nodiscard]] static const std::vector<T*>& All() {
        return Current<LiveListState<T>>::Get().items;
    }
};

}  // namespace Platform
