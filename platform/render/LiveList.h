#pragma once

#include <algorithm>
#include <vector>

namespace Platform {

/// The live (enabled, active) components of one kind, kept by their OnEnable/OnDisable so
/// the renderer walks a flat list each frame instead of searching the scenes.
template <class T>
class LiveList {
public:
    static void Add(T* aItem) {
        auto& items = Items();
        if (std::find(items.begin(), items.end(), aItem) == items.end()) {
            items.push_back(aItem);
        }
    }
    static void Remove(T* aItem) {
        auto& items = Items();
        items.erase(std::remove(items.begin(), items.end(), aItem), items.end());
    }
    /// In the order they became live.
    [[nodiscard]] static const std::vector<T*>& All() { return Items(); }
    static void Clear() { Items().clear(); }

private:
    // Never destroyed: components held by other statics (resource templates) leave the
    // list from their destructors at exit, after a destroyed list would be gone.
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

}  // namespace Platform
