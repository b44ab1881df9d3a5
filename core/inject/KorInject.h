#pragma once

#include <memory>
#include <type_traits>

#include "core/inject/IInjectContainer.h"
#include "core/inject/IInjector.h"

namespace Platform {
class Component;
}

namespace Korvel::Inject {

/// The injector, set by the bootstrapper at its creation. Objects call
/// `KorInject::Inject(*this)` to have their marked members filled. Class-level facade over
/// the current `Core::CoreRuntime`; main thread only.
class KorInject {
public:
    /// The injector; null until the bootstrapper has set it.
    [[nodiscard]] static IInjector* Injector();
    /// The injector as a container; null without an injector, `std::bad_cast` when the
    /// injector is not a container.
    [[nodiscard]] static IInjectContainer* Container();
    static void SetInjector(std::shared_ptr<IInjector> aInjector);

    /// Fills the marked members of aObject as a T. A `Korvel::Exception` without an
    /// injector.
    template <class T>
    static T& Inject(T& aObject) {
        return RequireInjector().Inject(aObject);
    }
    /// The same, for a component on a scene object.
    template <class T>
    static T& InjectMono(T& aObject) {
        static_assert(std::is_base_of_v<Platform::Component, T>, "T is a component");
        return Inject(aObject);
    }

private:
    static IInjector& RequireInjector();
};

}  // namespace Korvel::Inject
