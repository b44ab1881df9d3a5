#pragma once

#include <memory>
#include <string_view>

#include "core/inject/Type.h"

namespace Korvel::Inject {

/// Hands out the registered implementation of a type. An empty key means the default
/// registration.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view aKey = {}) {
        return std::static_pointer_cast<T>(Resolve(Type::Of<T>(), aKey));
    }
    /// The object registered for aType under aKey, viewed as an aType.
    virtual Object Resolve(const Type& aType, std::string_view aKey = {}) = 0;
};

}  // namespace Korvel::Inject
