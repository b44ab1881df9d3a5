#pragma once

#include <memory>

#include "core/inject/IInjector.h"
#include "core/runtime/Current.h"

namespace Korvel::Inject {

/// What `KorInject` holds: the injector the bootstrapper set (none at first). Owned by
/// `Core::CoreRuntime`.
struct InjectState : Core::Current<InjectState> {
    std::shared_ptr<IInjector> injector;
};

}  // namespace Korvel::Inject
