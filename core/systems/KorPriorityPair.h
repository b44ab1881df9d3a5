#pragma once

#include <memory>
#include <type_traits>

#include "core/systems/ISystem.h"

namespace Korvel::Core {

/// A system with its priority, seen through the phase interface T. `Owner` is the
/// system's identity (its `ISystem` face), by which scenarios find and remove it.
template <class T>
struct KorPriorityPair {
    /// A pair whose system is its own identity (T is `ISystem` or derives from it).
    KorPriorityPair(std::shared_ptr<T> aSystem,
                    int aPriority) requires std::is_convertible_v<T*, ISystem*>
        : System(std::move(aSystem)), Priority(aPriority), Owner(System.get()) {}
    KorPriorityPair(std::shared_ptr<T> aSystem, int aPriority, ISystem* aOwner)
        : System(std::move(aSystem)), Priority(aPriority), Owner(aOwner) {}

    std::shared_ptr<T> System;
    int Priority;
    ISystem* Owner;
};

}  // namespace Korvel::Core
