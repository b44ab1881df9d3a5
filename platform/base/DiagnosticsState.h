#pragma once

#include "platform/base/Current.h"
#include "platform/base/Diagnostics.h"

namespace Platform {

/// What `Diagnostics` keeps for one runtime: the sink and the errors counted.
struct DiagnosticsState : Current<DiagnosticsState> {
    Diagnostics::Sink sink;
    unsigned errorCount = 0;
};

}  // namespace Platform
