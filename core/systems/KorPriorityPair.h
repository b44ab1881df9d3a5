#pragma once

#include <memory>

namespace Korvel::Core {

class ISystem;

/// A system with its priority, seen through the phase interface T. `Owner` is the
/// system's identity (its `ISystem` face), by which scenarios find and remove it.
template <class T>
struct KorPriorityPair {
    KorPriorityPair(std::shared_ptr<T> aSystem, int aPriority, ISystem* aOwner)
        : System(std::move(aSystem)), Priority(aPriority), Owner(aOwner) {}

    std::shared_ptr<T> System;
    int Priority;
    ISystem* Owner;
};

}  // namespace Korvel::Core
