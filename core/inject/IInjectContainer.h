#pragma once

#include <string_view>
#include <type_traits>

#include "core/inject/Type.h"

namespace Korvel::Inject {

/// Where the bootstrapper registers the shared objects. A transient gives a new object on
/// every resolution; a singleton gives one object, made on the first resolution unless
/// an instance is given. An empty key means the default registration. Registration
/// errors are `Korvel::Exception`s "Register type is failed!" carrying their cause.
class IInjectContainer {
public:
    /// Turns a pointer to an implementation into a pointer to the type asked for.
    using Upcast = void* (*)(void*);

    virtual ~IInjectContainer() = default;

    /// T as a transient of itself.
    template <class T>
    void Register() {
        static_assert(Creatable<T>, "a transient needs a public parameterless constructor");
        RegisterType(nullptr, Type::Of<T>(), false, nullptr, {}, nullptr);
    }
    /// TClass as a transient implementation of TInterface.
    template <class TInterface, class TClass>
    void Register(std::string_view aKey = {}) {
        static_assert(Creatable<TClass>, "a transient needs a public parameterless constructor");
        RegisterType(&Type::Of<TInterface>(), Type::Of<TClass>(), false, nullptr, aKey,
                     &UpcastTo<TInterface, TClass>);
    }
    /// T as a singleton of itself, made on first resolution.
    template <class T>
    void RegisterSingleton() {
        static_assert(Creatable<T>, "a lazy singleton needs a public parameterless constructor");
        RegisterType(nullptr, Type::Of<T>(), true, nullptr, {}, nullptr);
    }
    /// aInstance as the singleton of T. The container does not own it and never injects
    /// it; a scene thing resolves as null once destroyed. A null instance makes T a lazy
    /// singleton.
    template <class T>
    void RegisterSingleton(T* aInstance, std::string_view aKey = {}) {
        RegisterType(nullptr, Type::Of<T>(), true, Object(Object(), static_cast<void*>(aInstance)),
                     aKey, nullptr);
    }
    /// TClass as the singleton implementation of TInterface, made on first resolution.
    template <class TInterface, class TClass>
    void RegisterSingleton(std::string_view aKey = {}) {
        static_assert(Creatable<TClass>,
                      "a lazy singleton needs a public parameterless constructor");
        RegisterType(&Type::Of<TInterface>(), Type::Of<TClass>(), true, nullptr, aKey,
                     &UpcastTo<TInterface, TClass>);
    }

protected:
    /// One registration: aType for aInterfaceType (aType itself when null) under aKey.
    /// aUpcast views an aType as an aInterfaceType (null: the same pointer).
    virtual void RegisterType(const Type* aInterfaceType, const Type& aType, bool aIsSingleton,
                              Object aInstance, std::string_view aKey, Upcast aUpcast) = 0;

private:
    template <class T>
    static constexpr bool Creatable = std::is_default_constructible_v<T> && !std::is_abstract_v<T>;

    template <class TInterface, class TClass>
    static void* UpcastTo(void* aObject) {
        static_assert(std::is_base_of_v<TInterface, TClass> || std::is_same_v<TInterface, TClass>,
                      "TClass implements TInterface");
        return static_cast<TInterface*>(static_cast<TClass*>(aObject));
    }
};

}  // namespace Korvel::Inject
