/*
 * Ties the four name lists to the string keys by which the type builder knows them.
 */
#include "template/game/NameData.h"

#include "platform/resources/TypeBuilder.h"

void NameData::Describe(Platform::TypeBuilder<NameData>& aType) {
    aType.Name("NameData")
        .Field("names", &NameData::names)
        .Field("firstNames", &NameData::firstNames)
        .Field("middleNames", &NameData::middleNames)
        .Field("places", &NameData::places);
}
