/*
 * Registers the fields of the pool settings with the type builder, under the names used for
 * authoring.
 */
#include "framework/pools/KorPoolPreset.h"

namespace Korvel::Pools {

// The maxCapacity value takes effect only when isGrow and isLimitCapacity are both set.
void KorPoolPreset::Item::Describe(Platform::TypeBuilder<Item>& aType) {
    aType.Name("KorPoolPreset.Item")
        .Field("template", &Item::templateObject)
        .Field("initialSize", &Item::initialSize, 0, 10000)
        .Field("isGrow", &Item::isGrow)
        .Field("isLimitCapacity", &Item::isLimitCapacity)
        .Field("maxCapacity", &Item::maxCapacity, 0, 100000)
        .Field("isOpened", &Item::isOpened);
}

void KorPoolPreset::Describe(Platform::TypeBuilder<KorPoolPreset>& aType) {
    aType.Name("KorPoolPreset").Field("items", &KorPoolPreset::items);
}

}  // namespace Korvel::Pools
