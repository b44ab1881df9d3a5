#pragma once

#include "framework/filters/KorShockWaveFilter.h"
#include "platform/base/Current.h"
#include "platform/scene/Ref.h"

namespace Korvel::Filters {

/// The filters' class-level state: the shock-wave filter that started last. Owned by
/// `FrameworkRuntime`.
struct FiltersState : Platform::Current<FiltersState> {
    Platform::Ref<KorShockWaveFilter> currentShockWave;
};

}  // namespace Korvel::Filters
