#pragma once

#include <memory>
#include <vector>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/engine/OrderedList.h"
#include "core/systems/KorBaseScenario.h"
#include "platform/base/Current.h"

namespace Korvel::Core {

/// What the engine facade `KorEngine` holds: the families, the registered entities and
/// the root scenario "Systems". Owned by `CoreRuntime`. Destroying it lets the entities
/// still registered go without events (the platform's scenes, destroyed after the core,
/// then find them unregistered) and drops the families and the root scenario.
class EngineState : public Platform::Current<EngineState> {
public:
    EngineState();
    ~EngineState();

    std::vector<Detail::FamilyEntry> families;
    OrderedList<KorEntity> entities;
    std::shared_ptr<KorScenario> scenario;
};

}  // namespace Korvel::Core
