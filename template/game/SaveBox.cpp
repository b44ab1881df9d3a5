/*
 * Moves the save record between memory and the preference store: a load fills the record in place,
 * and a write serializes one key or the whole record, then flushes.
 */
#include "template/game/SaveBox.h"

#include "platform/store/Store.h"

namespace Tovrik {

std::shared_ptr<SaveBox> SaveBoxLoader::Load(std::shared_ptr<SaveBox> aSaveBox) {
    if (!aSaveBox) {
        aSaveBox = std::make_shared<SaveBox>();
    }
    Korvel::Prefs::KorPrefs::Deserialize(*aSaveBox);
    return aSaveBox;
}

void SaveBoxLoader::Write(const SaveBox& aSaveBox) {
    Korvel::Prefs::KorPrefs::Serialize(aSaveBox);
    Platform::Store::Save();
}

// The record's fields are bool or int; a field of another type needs its own overload.
void SaveBoxLoader::WriteKey(std::string_view aKey, bool aValue) {
    Korvel::Prefs::KorPrefs::Write(aKey, aValue);
    Platform::Store::Save();
}

void SaveBoxLoader::WriteKey(std::string_view aKey, int aValue) {
    Korvel::Prefs::KorPrefs::Write(aKey, aValue);
    Platform::Store::Save();
}

}  // namespace Tovrik
