/*
 * Routes each warning and error to the sink of the live runtime, or to standard error when there
 * is no runtime or its sink is empty. Errors are also counted in that runtime's state, so the
 * count starts from zero again with a new runtime.
 */
#include "platform/base/Diagnostics.h"

#include "platform/base/DiagnosticsState.h"

#include <cstdio>
#include <string>

namespace Platform {

namespace {
// Reports never fail: without a live runtime they go to standard error.
void Emit(Diagnostics::Level aLevel, std::string_view aMessage) {
    DiagnosticsState* state = Current<DiagnosticsState>::Find();
    if (state != nullptr && state->sink) {
        state->sink(aLevel, aMessage);
        return;
    }
    const char* prefix = aLevel == Diagnostics::Level::Error ? "error" : "warning";
    std::fprintf(stderr, "%s: %.*s\n", prefix, static_cast<int>(aMessage.size()), aMessage.data());
}
}  // namespace

void Diagnostics::Warning(std::string_view aMessage) {
    Emit(Level::Warning, aMessage);
}
void Diagnostics::Error(std::string_view aMessage) {
    // Counted before the sink runs, so a sink that asks for `ErrorCount` sees this error included.
    if (DiagnosticsState* state = Current<DiagnosticsState>::Find()) {
        ++state->errorCount;
    }
    Emit(Level::Error, aMessage);
}
unsigned Diagnostics::ErrorCount() {
    const DiagnosticsState* state = Current<DiagnosticsState>::Find();
    return state != nullptr ? state->errorCount : 0;
}
void Diagnostics::SetSink(Sink aSink) {
    Current<DiagnosticsState>::Get().sink = std::move(aSink);
}

}  // namespace Platform
