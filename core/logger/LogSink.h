#pragma once

#include <string>
#include <string_view>

#include "core/logger/A.h"

namespace Korvel::Core {

/// The logger's default output: one line per message on standard error, warnings and
/// errors prefixed with their level. On a terminal the colour and bold markup become
/// ANSI colours and bold (size tags are dropped); otherwise, or when `aStripped`, the
/// markup is removed and plain text is written.
void WriteToStandardError(A::LogKind aKind, std::string_view aMessage, A::Context aContext,
                          bool aStripped);

/// The text `WriteToStandardError` writes for one message, without the line end.
[[nodiscard]] std::string RenderLogLine(A::LogKind aKind, std::string_view aMessage,
                                        A::Context aContext, bool aAnsi);

/// The markup of a message rendered as ANSI escapes (`aAnsi`) or removed. Only the
/// logger's own tags count as markup: colour ("<color=#rrggbb>", "</color>"), bold,
/// italics and size; any other text in angle brackets is kept as written.
[[nodiscard]] std::string RenderMarkup(std::string_view aMessage, bool aAnsi);

}  // namespace Korvel::Core
