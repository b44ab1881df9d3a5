/*
 * Turns a logger message into one line for standard error. WriteToStandardError finds out once
 * whether the stream is a terminal, RenderLogLine adds the level prefix and the context object's
 * name, and RenderMarkup walks the text tag by tag. Open colours are kept on a stack and bold and
 * italics as depths, because the terminal remembers only the current style and an outer one has to
 * be written again when an inner one closes.
 */
#include "core/logger/LogSink.h"

#include <unistd.h>
#include <cstdio>
#include <vector>

#include "platform/base/Hex.h"
#include "platform/scene/SceneObject.h"

namespace Korvel::Core {

namespace {

// Resets the foreground colour only, so bold and italics stay on.
constexpr std::string_view RESET_COLOR = "\x1b[39m";

/// "\x1b[38;2;r;g;bm" for "#rrggbb" or "#rgb" (an optional alpha is ignored); empty for
/// anything else.
std::string AnsiColor(std::string_view aHex) {
    if (!aHex.empty() && aHex.front() == '#') {
        aHex.remove_prefix(1);
    }
    int channels[3] = {0, 0, 0};
    if (aHex.size() == 6 || aHex.size() == 8) {
        for (int i = 0; i < 3; ++i) {
            const int high = Platform::HexDigitValue(aHex[2 * i]);
            const int low = Platform::HexDigitValue(aHex[2 * i + 1]);
            if (high < 0 || low < 0) {
                return {};
            }
            // Two digits make one channel: "6b" gives 6 * 16 + 11 = 107.
            channels[i] = high * 16 + low;
        }
    } else if (aHex.size() == 3 || aHex.size() == 4) {
        for (int i = 0; i < 3; ++i) {
            const int digit = Platform::HexDigitValue(aHex[i]);
            if (digit < 0) {
                return {};
            }
            // A single digit counts as doubled, d * 16 + d: "8" means "88", which is 136.
            channels[i] = digit * 17;
        }
    } else {
        return {};
    }
    return "\x1b[38;2;" + std::to_string(channels[0]) + ";" + std::to_string(channels[1]) + ";" +
           std::to_string(channels[2]) + "m";
}

bool StartsWith(std::string_view aText, std::string_view aPrefix) {
    return aText.substr(0, aPrefix.size()) == aPrefix;
}

}  // namespace

std::string RenderMarkup(std::string_view aMessage, bool aAnsi) {
    std::string out;
    out.reserve(aMessage.size() + 16);
    std::vector<std::string> colors;  // open colours, innermost last
    int boldDepth = 0;
    int italicDepth = 0;
    std::size_t at = 0;
    while (at < aMessage.size()) {
        const std::size_t open = aMessage.find('<', at);
        if (open == std::string_view::npos) {
            out.append(aMessage.substr(at));
            break;
        }
        out.append(aMessage.substr(at, open - at));
        const std::size_t close = aMessage.find('>', open);
        if (close == std::string_view::npos) {
            out.append(aMessage.substr(open));
            break;
        }
        const std::string_view tag = aMessage.substr(open + 1, close - open - 1);
        at = close + 1;
        if (StartsWith(tag, "color=")) {
            // An unreadable colour is pushed as an empty string, so that its closing tag removes
            // its own entry and not the enclosing colour.
            colors.push_back(AnsiColor(tag.substr(6)));
            if (aAnsi) {
                out += colors.back().empty() ? std::string(RESET_COLOR) : colors.back();
            }
        } else if (tag == "/color") {
            if (!colors.empty()) {
                colors.pop_back();
            }
            // Back to the enclosing colour: in red text holding a blue word, the closing tag of
            // the blue writes red again.
            if (aAnsi) {
                out += colors.empty() || colors.back().empty() ? std::string(RESET_COLOR)
                                                               : colors.back();
            }
        } else if (tag == "b" || tag == "/b") {
            // Nested bold ends only with the outermost closing tag, and a stray closing tag leaves
            // the depth at 0.
            boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
            if (aAnsi) {
                out += boldDepth > 0 ? "\x1b[1m" : "\x1b[22m";
            }
        } else if (tag == "i" || tag == "/i") {
            italicDepth = std::max(0, italicDepth + (tag == "i" ? 1 : -1));
            if (aAnsi) {
                out += italicDepth > 0 ? "\x1b[3m" : "\x1b[23m";
            }
        } else if (StartsWith(tag, "size=") || tag == "/size") {
            // Sizes have no terminal form.
        } else {
            out.append(aMessage.substr(open, close + 1 - open));
        }
    }
    if (aAnsi && (!colors.empty() || boldDepth > 0 || italicDepth > 0)) {
        out += "\x1b[0m";  // unbalanced markup must not colour the next line
    }
    return out;
}

std::string RenderLogLine(A::LogKind aKind, std::string_view aMessage, A::Context aContext,
                          bool aAnsi) {
    std::string line;
    if (aKind == A::LogKind::Warning) {
        line = aAnsi ? "\x1b[33mWarning:\x1b[39m " : "Warning: ";
    } else if (aKind == A::LogKind::Error) {
        line = aAnsi ? "\x1b[31mError:\x1b[39m " : "Error: ";
    }
    line += RenderMarkup(aMessage, aAnsi);
    // Added after the markup is rendered, so angle brackets in an object's name stay as they are.
    if (aContext != nullptr) {
        line += " (object \"" + aContext->Name() + "\")";
    }
    return line;
}

void WriteToStandardError(A::LogKind aKind, std::string_view aMessage, A::Context aContext,
                          bool aStripped) {
    // Asked on the first call and kept for the rest of the run.
    static const bool terminal = isatty(fileno(stderr)) != 0;
    const std::string line = RenderLogLine(aKind, aMessage, aContext, terminal && !aStripped);
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace Korvel::Core
