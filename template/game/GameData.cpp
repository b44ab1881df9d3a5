/*
 * Reads the saved progress on first request and then hands out the same record in memory. Changes
 * made through the returned reference stay in memory until the record is saved.
 */
#include "template/game/GameData.h"

#include <string>

#include "core/logger/A.h"
#include "platform/resources/TypeBuilder.h"
#include "template/game/DataLoadSave.h"

void SavedData::Describe(Platform::TypeBuilder<::SavedData>& aType) {
    // This string is the key in the stored JSON, so renaming it would cut off progress already
    // saved.
    aType.Name("SavedData").Field("levelNumber", &SavedData::levelNumber);
}

::SavedData& GameData::SavedData() {
    if (!_savedData) {
        _savedData = DataLoadSave::Loader<::SavedData>(DataLoadSave::SAVED_DATA_KEY);
        // A damaged or edited store may hold a negative count, which names no level.
        if (_savedData->levelNumber < 0) {
            Korvel::Core::A::Warning("Stored `" + std::string(DataLoadSave::SAVED_DATA_KEY) +
                                         "` has the negative level number " +
                                         std::to_string(_savedData->levelNumber) +
                                         "; level number 0 is used.",
                                     "[GameData]");
            // Only the copy in memory is corrected; until the next save the store keeps the
            // negative number, and another run would warn again.
            _savedData->levelNumber = 0;
        }
    }
    return *_savedData;
}

void GameData::Describe(Platform::TypeBuilder<GameData>& aType) {
    aType.Name("GameData");
}
