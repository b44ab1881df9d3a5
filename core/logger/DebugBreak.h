#pragma once

namespace Korvel::Core {

/// Stops in the debugger when one is attached to the process; nothing otherwise.
void RequestDebuggerBreak();
/// Whether a debugger is attached (read once).
[[nodiscard]] bool IsDebuggerAttached();

}  // namespace Korvel::Core
