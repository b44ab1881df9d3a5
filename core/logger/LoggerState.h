#pragma once

#include <string>

#include "core/logger/A.h"
#include "platform/base/Current.h"

namespace Korvel::Core {

/// What the logger `A` holds: its settings (at their initial values), the sink and the one
/// text buffer messages are put together in. Owned by `CoreRuntime`.
struct LoggerState : Platform::Current<LoggerState> {
    Verbosity verbosity = Verbosity::Normal;
    Verbosity editorVerbosity = Verbosity::Normal;
    bool enabled = true;
    bool stripHtmlTags = false;
    A::Sink sink;        // empty: standard error
    std::string buffer;  // emptied after every message
};

}  // namespace Korvel::Core
