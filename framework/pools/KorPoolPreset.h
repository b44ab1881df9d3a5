#pragma once

#include <vector>

#include "platform/resources/Resource.h"
#include "platform/resources/TypeBuilder.h"

namespace Korvel::Pools {

/// Settings asset describing pools, one item per template.
class KorPoolPreset : public Platform::SettingsAsset {
public:
    /// One pool: its template and how it may grow.
    struct Item {
        /// The template (authored as "template"; the word is reserved in C++).
        Platform::Template* templateObject = nullptr;
        int initialSize = 0;
        bool isGrow = false;
        /// Upper bound for the objects the pool creates (initial ones included).
        bool isLimitCapacity = false;
        int maxCapacity = 0;
        /// Editor display flag; no run-time effect.
        bool isOpened = false;
        static void Describe(Platform::TypeBuilder<Item>& aType);
    };

    std::vector<Item> items;
    static void Describe(Platform::TypeBuilder<KorPoolPreset>& aType);
};

}  // namespace Korvel::Pools
