#include "platform/base/Diagnostics.h"

#include <cstdio>
#include <string>

namespace Platform {

namespace {
Diagnostics::Sink g_sink;
unsigned g_errorCount = 0;

void Emit(Diagnostics::Level aLevel, std::string_view aMessage) {
    if (g_sink) {
        g_sink(aLevel, aMessage);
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
    ++g_errorCount;
    Emit(Level::Error, aMessage);
}
unsigned Diagnostics::ErrorCount() {
    return g_errorCount;
}
void Diagnostics::SetSink(Sink aSink) {
    g_sink = std::move(aSink);
}

}  // namespace Platform
