/*
 * Looks for a tracer in the Linux process status and raises SIGTRAP only when there is one, since
 * by default that signal ends the process.
 */
#include "core/logger/DebugBreak.h"

#include <csignal>
#include <fstream>
#include <string>

namespace Korvel::Core {

bool IsDebuggerAttached() {
    static const bool attached = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("TracerPid:", 0) == 0) {
                // stoi skips the tab after the ten characters; 0 means untraced.
                return std::stoi(line.substr(10)) != 0;
            }
        }
        return false;
    }();
    return attached;
}

void RequestDebuggerBreak() {
    if (IsDebuggerAttached()) {
        std::raise(SIGTRAP);
    }
}

}  // namespace Korvel::Core
