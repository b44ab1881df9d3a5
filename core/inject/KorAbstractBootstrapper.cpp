/*
 * Installs the new container as the injector before calling Configure, so code run during
 * registration can already reach it through KorInject.
 */
#include "core/inject/KorAbstractBootstrapper.h"

#include <memory>

#include "core/inject/KorInject.h"
#include "core/inject/KorInjectContainer.h"

namespace Korvel::Inject {

void KorAbstractBootstrapper::Awake() {
    auto container = std::make_shared<KorInjectContainer>();
    KorInject::SetInjector(container);
    Configure(*container);
}

}  // namespace Korvel::Inject
