#include "template/game/GameData.h"

#include "platform/resources/TypeBuilder.h"
#include "template/game/DataLoadSave.h"

void SavedData::Describe(Platform::TypeBuilder<::SavedData>& aType) {
    aType.Name("SavedData").Field("levelNumber", &SavedData::levelNumber);
}

::SavedData& GameData::SavedData() {
    if (!_savedData) {
        _savedData = DataLoadSave::Loader<::SavedData>(DataLoadSave::SAVED_DATA_KEY);
    }
    return *_savedData;
}

void GameData::Describe(Platform::TypeBuilder<GameData>& aType) {
    aType.Name("GameData");
}
