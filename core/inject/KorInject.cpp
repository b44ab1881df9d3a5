#include "core/inject/KorInject.h"

#include <typeinfo>
#include <utility>

#include "core/engine/Exception.h"

namespace Korvel::Inject {

namespace {
std::shared_ptr<IInjector> _injector;
}  // namespace

IInjector* KorInject::Injector() {
    return _injector.get();
}

IInjectContainer* KorInject::Container() {
    if (!_injector) {
        return nullptr;
    }
    return &dynamic_cast<IInjectContainer&>(*_injector);
}

void KorInject::SetInjector(std::shared_ptr<IInjector> aInjector) {
    _injector = std::move(aInjector);
}

IInjector& KorInject::RequireInjector() {
    if (!_injector) {
        throw Exception("There is no injector yet: the bootstrapper sets it at its creation.");
    }
    return *_injector;
}

void KorInject::ResetForTests() {
    _injector.reset();
}

}  // namespace Korvel::Inject
