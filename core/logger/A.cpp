/*
 * Turns log calls into one formatted line of rich text and delivers it. The public methods differ
 * only in the importance, kind and flags they hand to Write, which has CompileMessage filter and
 * format the text and then passes it to the sink or to standard error. Settings, sink and the text
 * buffer live in the shared LoggerState, so a change to them affects all later calls.
 */
#include "core/logger/A.h"

#include <regex>
#include <utility>

#include "core/logger/DebugBreak.h"
#include "core/logger/LogSink.h"
#include "core/logger/LoggerState.h"

namespace Korvel::Core {

namespace {

// Any negative value means a plain message; 0 and 1 select the two important styles in
// CompileMessage.
constexpr int NO_IMPORTANCE = -1;
constexpr std::string_view IMPORTANT_STAR = "<b><color=#f4c560><size=14>\u2605 </size></color></b>";
// Begins with the closing tag for the sender's color, so it may only follow text that opened one.
constexpr std::string_view SENDER_POINTER = "</color> \u25BA ";

LoggerState& State() {
    return Platform::Current<LoggerState>::Get();
}

const std::regex& TagRegex() {
    // Compiled once and reused. It matches everything from an opening angle bracket to the next
    // closing one, so bracketed words in the message itself are stripped as well.
    static const std::regex tag("<[^>]*>", std::regex::ECMAScript | std::regex::multiline);
    return tag;
}

// A forced message passes None, ErrorsAndWarnings and Errors whatever its kind. Normal looks only
// at the verbose flag, so warnings and errors pass there too.
bool Accepts(Verbosity aLevel, A::LogKind aKind, bool aIsVerbose, bool aForce) {
    if (aLevel == Verbosity::None && !aForce) {
        return false;
    }
    switch (aLevel) {
        case Verbosity::Normal:
            return !aIsVerbose;
        case Verbosity::ErrorsAndWarnings:
            return aKind == A::LogKind::Warning || aKind == A::LogKind::Error || aForce;
        case Verbosity::Errors:
            return aKind == A::LogKind::Error || aForce;
        case Verbosity::Verbose:
        // Reached only by forced messages, since the check at the top has turned away the others.
        case Verbosity::None:
            return true;
    }
    return false;
}

}  // namespace

A::LogResult A::CompileMessage(int aImportance, bool aIsEditor, LogKind aLogKind,
                               const LogText& aSender, const LogText& aMessage, bool aIsVerbose,
                               const LogText& aHexColor, bool aForce) {
    LoggerState& state = State();
    // Tested before the level and without regard to aForce, so switching the logger off silences
    // forced messages too.
    if (!state.enabled) {
        return {};
    }
    // Editor messages have a level of their own, so either group can be quieted without touching
    // the other.
    if (!Accepts(aIsEditor ? state.editorVerbosity : state.verbosity, aLogKind, aIsVerbose,
                 aForce)) {
        return {};
    }

    // The buffer is shared between calls to save allocations; it has to be cleared before use, and
    // the result must not refer to it.
    std::string& out = state.buffer;
    out.clear();
    const bool important = aImportance >= 0;
    // Remembers the end tags that match the ones opened below, to be added last.
    std::string_view closing;
    bool colorOpen = false;
    if (important) {
        out += IMPORTANT_STAR;
        // Importance 1 is bold at the normal size; 0, like any value above 1, is bold at size 14.
        if (aImportance == 1) {
            out += "<b>";
            closing = "</b>";
        } else {
            out += "<size=14><b>";
            closing = "</b></size>";
        }
    }
    // The verbose color takes precedence over aHexColor, and only one of them is opened.
    if (aIsVerbose) {
        out += _verboseColor;
        colorOpen = true;
    } else if (aHexColor.Given() && !aHexColor.View().empty()) {
        out += "<color=";
        // Accepts the color with or without its hash sign: "ff0000" and "#ff0000" both give the
        // value #ff0000.
        if (aHexColor.View().front() != '#') {
            out += '#';
        }
        out += aHexColor.View();
        out += '>';
        colorOpen = true;
    }
    if (aIsEditor) {
        out += _editorPrefix;
    }
    if (aSender.Given()) {
        // Verbose is tested first, so a message that is both verbose and important gets the
        // verbose sender color.
        out += aIsVerbose ? _verboseSenderColor : important ? _senderColorImportant : _senderColor;
        out += aSender.View();
        out += SENDER_POINTER;
    }
    out += aMessage.View();
    // The color was opened inside the bold and size tags, so it has to be closed before them.
    if (colorOpen) {
        out += "</color>";
    }
    out += closing;

    LogResult result;
    result.success = true;
    // The result gets its own copy of the text, so a sink that logs in turn can reuse the buffer
    // without changing the message it was given.
    result.message = state.stripHtmlTags ? std::regex_replace(out, TagRegex(), "") : out;
    out.clear();
    return result;
}

void A::Write(int aImportance, bool aIsEditor, LogKind aLogKind, const LogText& aSender,
              const LogText& aMessage, bool aIsVerbose, const LogText& aHexColor, bool aForce,
              Context aContext) {
    LogResult result = CompileMessage(aImportance, aIsEditor, aLogKind, aSender, aMessage,
                                      aIsVerbose, aHexColor, aForce);
    if (!result.success) {
        return;
    }
    LoggerState& state = State();
    // A sink replaces standard error; a message does not go to both.
    if (state.sink) {
        state.sink(aLogKind, result.message, aContext);
    } else {
        WriteToStandardError(aLogKind, result.message, aContext, state.stripHtmlTags);
    }
}

void A::Log(const LogText& aMessage, const LogText& aSender, Context aContext,
            const LogText& aHexColor) {
    Write(NO_IMPORTANCE, false, LogKind::Normal, aSender, aMessage, false, aHexColor, false,
          aContext);
}

// Gets past every verbosity level, None included, but not past a disabled logger.
void A::LogForce(const LogText& aMessage, const LogText& aSender, Context aContext,
                 const LogText& aHexColor) {
    Write(NO_IMPORTANCE, false, LogKind::Normal, aSender, aMessage, false, aHexColor, true,
          aContext);
}

// Shown only at the Verbose level: Normal refuses the flag, and the stricter levels refuse the
// Normal kind.
void A::Verbose(const LogText& aMessage, const LogText& aSender, Context aContext) {
    Write(NO_IMPORTANCE, false, LogKind::Normal, aSender, aMessage, true, {}, false, aContext);
}

void A::Warning(const LogText& aMessage, const LogText& aSender, Context aContext) {
    Write(NO_IMPORTANCE, false, LogKind::Warning, aSender, aMessage, false, {}, false, aContext);
}

void A::Error(const LogText& aMessage, const LogText& aSender, Context aContext) {
    Write(NO_IMPORTANCE, false, LogKind::Error, aSender, aMessage, false, {}, false, aContext);
}

void A::Assert(bool aCondition, const LogText& aMessage, const LogText& aSender, Context aContext,
               bool aBreak) {
    if (!aCondition || !State().enabled) {
        return;
    }
    // A failed assertion is never silent: it is written as a forced error.
    Write(NO_IMPORTANCE, false, LogKind::Error, aSender, aMessage, false, {}, true, aContext);
    if (aBreak) {
        RequestDebuggerBreak();
    }
}

// The true passed as the second argument selects the editor level and adds the editor prefix; the
// rest works as in A::Log.
void A::Editor::Log(const LogText& aMessage, const LogText& aSender, Context aContext,
                    const LogText& aHexColor) {
    Write(NO_IMPORTANCE, true, LogKind::Normal, aSender, aMessage, false, aHexColor, false,
          aContext);
}

void A::Editor::LogForce(const LogText& aMessage, const LogText& aSender, Context aContext,
                         const LogText& aHexColor) {
    Write(NO_IMPORTANCE, true, LogKind::Normal, aSender, aMessage, false, aHexColor, true,
          aContext);
}

void A::Editor::Verbose(const LogText& aMessage, const LogText& aSender, Context aContext,
                        const LogText& aHexColor) {
    Write(NO_IMPORTANCE, true, LogKind::Normal, aSender, aMessage, true, aHexColor, false,
          aContext);
}

void A::Editor::Warning(const LogText& aMessage, const LogText& aSender, Context aContext) {
    Write(NO_IMPORTANCE, true, LogKind::Warning, aSender, aMessage, false, {}, false, aContext);
}

void A::Editor::Error(const LogText& aMessage, const LogText& aSender, Context aContext) {
    Write(NO_IMPORTANCE, true, LogKind::Error, aSender, aMessage, false, {}, false, aContext);
}

// Importance changes only the look. The message is filtered like a plain one, so at the Errors
// level it is dropped.
void A::Important::Log(const LogText& aMessage, const LogText& aSender, Context aContext,
                       const LogText& aHexColor) {
    Write(1, false, LogKind::Normal, aSender, aMessage, false, aHexColor, false, aContext);
}

void A::Important::LogForce(const LogText& aMessage, const LogText& aSender, Context aContext,
                            const LogText& aHexColor) {
    Write(1, false, LogKind::Normal, aSender, aMessage, false, aHexColor, true, aContext);
}

// Importance 0 selects the larger text, so High stands out more than Important::Log with its 1.
void A::Important::High(const LogText& aMessage, const LogText& aSender, Context aContext,
                        const LogText& aHexColor) {
    Write(0, false, LogKind::Normal, aSender, aMessage, false, aHexColor, false, aContext);
}

void A::Important::HighForce(const LogText& aMessage, const LogText& aSender, Context aContext,
                             const LogText& aHexColor) {
    Write(0, false, LogKind::Normal, aSender, aMessage, false, aHexColor, true, aContext);
}

// Setting an empty sink brings back the output to standard error.
void A::SetSink(Sink aSink) {
    State().sink = std::move(aSink);
}

// Returns a reference into the shared state, so assigning through it takes effect from the next
// message on.
Verbosity& A::VerbosityField() {
    return State().verbosity;
}

Verbosity& A::EditorVerbosityField() {
    return State().editorVerbosity;
}

bool& A::EnabledField() {
    return State().enabled;
}

bool& A::StripHtmlTagsField() {
    return State().stripHtmlTags;
}

}  // namespace Korvel::Core
