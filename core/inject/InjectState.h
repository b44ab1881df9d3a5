#pragma once

#include <memory>

#include "core/inject/IInjector.h"
#include "platform/base/Current.h"

namespace Korvel::Inject {

/// What `KorInject` holds: the injector the bootstrapper set (none at first). Owned by
/// `Core::CoreRuntime`.
struct InjectState : Platform::Current<InjectState> {
    std::shared_ptr<IInjector> injector;
};

}  // namespace Korvel::Inject
