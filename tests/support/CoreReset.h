#pragma once

#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "core/inject/KorInject.h"
#include "core/logger/A.h"

namespace TestSupport {

/// Puts every class-level facade of the core back to its start-up state (header only:
/// include it from test executables that link the core). Pair it with a `TestWorld`,
/// which owns the platform runtime.
inline void ResetCore() {
    Korvel::Core::KorDelayed::ResetForTests();
    Korvel::Inject::KorInject::ResetForTests();
    Korvel::Core::KorEngine::ResetForTests();
    Korvel::Core::A::ResetForTests();
}

}  // namespace TestSupport
