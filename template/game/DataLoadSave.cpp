/*
 * Writes the saved progress under its fixed key and copies unreadable text to a spare key, before
 * a later save can overwrite it.
 */
#include "template/game/DataLoadSave.h"

#include "core/logger/A.h"
#include "template/game/GameRecords.h"

void DataLoadSave::Save(const SavedData& aSavedData) {
    Saver(SAVED_DATA_KEY, aSavedData);
}

std::string DataLoadSave::KeepAside(std::string_view aItemName, const std::string& aText,
                                    const std::string& aProblem) {
    const std::string base = std::string(aItemName) + ".unreadable";
    std::string key = base;
    // Stops at the first free key, so earlier copies survive: with "SavedData.unreadable" and
    // "SavedData.unreadable.2" taken, n reaches 3 and the text goes to "SavedData.unreadable.3".
    for (int n = 2; Platform::Store::HasKey(key); ++n) {
        key = base + "." + std::to_string(n);
    }
    Platform::Store::SetString(key, aText);
    Platform::Store::Save();
    Korvel::Core::A::Warning("Stored `" + std::string(aItemName) + "` cannot be read (" + aProblem +
                                 "); it was kept as `" + key + "` and fresh data is used.",
                             "[DataLoadSave]");
    return key;
}
