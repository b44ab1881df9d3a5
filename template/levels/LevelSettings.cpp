/*
 * Registers the scene list that `LevelManager` indexes by level number.
 */
#include "template/levels/LevelSettings.h"

#include "platform/resources/TypeBuilder.h"

void LevelSettings::Describe(Platform::TypeBuilder<LevelSettings>& aType) {
    aType.Name("LevelSettings").Field("levels", &LevelSettings::levels);
}
