#pragma once

#include <memory>
#include <tuple>

#include "framework/prefs/KorPrefs.h"

namespace Tovrik {

/// The settings-and-leaderboard record, kept in the store field by field under keys
/// named as its fields. Every user loads its own copy and writes the whole of it back.
struct SaveBox {
    bool enableSounds = true;
    bool enableVibro = true;
    int levelIndex = 0;
    int displayLevelIndex = 1;
    int coins = 0;
    int leadboardPlace = 24;

    static constexpr auto PrefsFields() {
        using Korvel::Prefs::PrefsKey;
        return std::tuple{PrefsKey("enableSounds", &SaveBox::enableSounds),
                          PrefsKey("enableVibro", &SaveBox::enableVibro),
                          PrefsKey("levelIndex", &SaveBox::levelIndex),
                          PrefsKey("displayLevelIndex", &SaveBox::displayLevelIndex),
                          PrefsKey("coins", &SaveBox::coins),
                          PrefsKey("leadboardPlace", &SaveBox::leadboardPlace)};
    }
};

/// Reads and writes a `SaveBox` through the preference serializer; every write flushes.
class SaveBoxLoader {
public:
    /// Reads every key into `aSaveBox` (a record with the defaults when null); keys absent
    /// from the store keep the values the record holds.
    static std::shared_ptr<SaveBox> Load(std::shared_ptr<SaveBox> aSaveBox = nullptr);
    /// Writes all six keys and flushes the store.
    static void Write(const SaveBox& aSaveBox);
};

}  // namespace Tovrik
