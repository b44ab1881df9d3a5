#pragma once

#include <memory>

#include "core/inject/Type.h"

namespace Korvel::Inject {

/// Fills the marked members of an object from the registrations.
class IInjector {
public:
    virtual ~IInjector() = default;

    /// Resolves every marked member of aObject as a T (the type named, not the object's
    /// dynamic type) and returns aObject.
    template <class T>
    T& Inject(T& aObject) {
        Inject(Type::Of<T>(), static_cast<void*>(std::addressof(aObject)));
        return aObject;
    }
    /// aObject points at an object of aType; returns aObject.
    virtual void* Inject(const Type& aType, void* aObject) = 0;
};

}  // namespace Korvel::Inject
