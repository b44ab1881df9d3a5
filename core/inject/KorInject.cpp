/*
 * Keeps the shared injector in the current InjectState and lends out plain pointers to it.
 * SetInjector has to run before Inject, which throws without an injector.
 */
#include "core/inject/KorInject.h"

#include <typeinfo>
#include <utility>

#include "core/engine/Exception.h"
#include "core/inject/InjectState.h"

namespace Korvel::Inject {

namespace {
std::shared_ptr<IInjector>& TheInjector() {
    return Platform::Current<InjectState>::Get().injector;
}
}  // namespace

IInjector* KorInject::Injector() {
    return TheInjector().get();
}

IInjectContainer* KorInject::Container() {
    IInjector* injector = Injector();
    if (injector == nullptr) {
        return nullptr;
    }
    // The reference cast throws on an injector of another kind, so a null result can only mean
    // that none is set.
    return &dynamic_cast<IInjectContainer&>(*injector);
}

void KorInject::SetInjector(std::shared_ptr<IInjector> aInjector) {
    TheInjector() = std::move(aInjector);
}

IInjector& KorInject::RequireInjector() {
    IInjector* injector = Injector();
    if (injector == nullptr) {
        throw Exception("There is no injector yet: the bootstrapper sets it at its creation.");
    }
    return *injector;
}

}  // namespace Korvel::Inject
