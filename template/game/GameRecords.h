#pragma once

namespace Platform {
template <class T>
class TypeBuilder;
}

/// Counters of the level being played; reset and counted by the crystal system.
struct SessionData {
    int currentCrystals = 0;
    int maxCrystals = 0;
};

/// The saved progress, stored whole as JSON under "SavedData" ({"levelNumber":3}).
struct SavedData {
    /// Completed levels; also the index of the level to play (modulo the level list).
    int levelNumber = 0;

    static void Describe(Platform::TypeBuilder<SavedData>& aType);
};
