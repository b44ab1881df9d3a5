#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/prefs/KorPrefs.h"

namespace Tovrik {

/// The settings-and-leaderboard record, kept in the store field by field under keys
/// named as its fields. Every user loads its own copy; a change goes through
/// `SaveBoxLoader::Change`, which writes only the changed field.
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

    /// Re-reads `aSaveBox` from the store, lets `aChange` change the one field, then writes
    /// only that field's key and flushes. Several holders of the record may each change
    /// their own field without putting back the others' older values. Returns the field.
    template <class M, class F>
    static const M& Change(SaveBox& aSaveBox, M SaveBox::*aField, F&& aChange) {
        Korvel::Prefs::KorPrefs::Deserialize(aSaveBox);
        std::forward<F>(aChange)(aSaveBox.*aField);
        WriteKey(KeyOf(aField), aSaveBox.*aField);
        return aSaveBox.*aField;
    }

    /// One field as stored (the record's default when the key is absent), reading only
    /// its key.
    template <class M>
    [[nodiscard]] static M Read(M SaveBox::*aField) {
        M value = SaveBox{}.*aField;
        Korvel::Prefs::KorPrefs::Read(KeyOf(aField), value);
        return value;
    }

private:
    /// The store key of a marked field.
    template <class M>
    static constexpr std::string_view KeyOf(M SaveBox::*aField) {
        std::string_view key;
        std::apply(
            [&](const auto&... aFields) {
                (
                    [&](const auto& aMarked) {
                        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(aMarked.field)>,
                                                     M SaveBox::*>) {
                            if (aMarked.field == aField) {
                                key = aMarked.Key();
                            }
                        }
                    }(aFields),
                    ...);
            },
            SaveBox::PrefsFields());
        return key;
    }
    static void WriteKey(std::string_view aKey, bool aValue);
    static void WriteKey(std::string_view aKey, int aValue);
};

}  // namespace Tovrik
