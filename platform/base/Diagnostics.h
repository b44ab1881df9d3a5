#pragma once

#include <functional>
#include <string_view>

namespace Platform {

/// Where the platform reports problems it survives (unknown scene names, misuse of the
/// scene API, bad content). Standard error by default; the game routes it to its logger
/// and tests capture it.
class Diagnostics {
public:
    enum class Level { Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Warning(std::string_view aMessage);
    static void Error(std::string_view aMessage);
    /// Replaces the sink; an empty sink restores standard error.
    static void SetSink(Sink aSink);
    /// Errors reported so far in this runtime (lets a caller tell whether a callee has
    /// already said what went wrong).
    [[nodiscard]] static unsigned ErrorCount();
};

}  // namespace Platform
