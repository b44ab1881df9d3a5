#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/logger/LogText.h"
#include "core/logger/Verbosity.h"
#include "core/runtime/CurrentField.h"

namespace Platform {
class SceneObject;
}

namespace Korvel::Core {

/// The logger: every diagnostic of the game goes through it. Messages are filtered by a
/// verbosity level, decorated with rich-text markup (colour, bold, size), prefixed with
/// their sender and written to the sink at the info, warning or error level.
/// Class-level facade over the current `CoreRuntime`'s logger state; main thread only (one
/// shared text buffer).
class A {
    // The settings' places in the current runtime (declared before the fields naming them).
    static Verbosity& VerbosityField();
    static Verbosity& EditorVerbosityField();
    static bool& EnabledField();
    static bool& StripHtmlTagsField();

public:
    enum class LogKind { Normal = 0, Warning = 1, Error = 2 };

    struct LogResult {
        bool success = false;
        std::string message;
    };

    using Context = const Platform::SceneObject*;
    /// Where accepted messages go: the kind, the final text and the context object.
    using Sink = std::function<void(LogKind, std::string_view, Context)>;

    // Settings (of the current runtime; read and assigned as plain fields) ------------
    static constexpr CurrentField<&A::VerbosityField> verbosity{};
    static constexpr CurrentField<&A::EditorVerbosityField> editorVerbosity{};
    static constexpr CurrentField<&A::EnabledField> enabled{};
    static constexpr CurrentField<&A::StripHtmlTagsField> stripHtmlTags{};

    // Ordinary messages ---------------------------------------------------------------
    static void Log(const LogText& aMessage, const LogText& aSender = {},
                    Context aContext = nullptr, const LogText& aHexColor = {});
    static void LogForce(const LogText& aMessage, const LogText& aSender = {},
                         Context aContext = nullptr, const LogText& aHexColor = {});
    static void Verbose(const LogText& aMessage, const LogText& aSender = {},
                        Context aContext = nullptr);
    static void Warning(const LogText& aMessage, const LogText& aSender = {},
                        Context aContext = nullptr);
    static void Error(const LogText& aMessage, const LogText& aSender = {},
                      Context aContext = nullptr);

    /// `aCondition` is the failure condition ("the object was not found"). When it holds
    /// and the logger is enabled, the message is written at the error level with its
    /// sender, whatever the verbosity, and a debugger break is requested when `aBreak`
    /// (nothing happens without an attached debugger).
    static void Assert(bool aCondition, const LogText& aMessage, const LogText& aSender = {},
                       Context aContext = nullptr, bool aBreak = true);

    /// Messages meant for development tools: filtered by `editorVerbosity`, prefixed.
    struct Editor {
        static void Log(const LogText& aMessage, const LogText& aSender = {},
                        Context aContext = nullptr, const LogText& aHexColor = {});
        static void LogForce(const LogText& aMessage, const LogText& aSender = {},
                             Context aContext = nullptr, const LogText& aHexColor = {});
        static void Verbose(const LogText& aMessage, const LogText& aSender = {},
                            Context aContext = nullptr, const LogText& aHexColor = {});
        static void Warning(const LogText& aMessage, const LogText& aSender = {},
                            Context aContext = nullptr);
        static void Error(const LogText& aMessage, const LogText& aSender = {},
                          Context aContext = nullptr);
    };

    /// Emphasised messages: a star and bold type (`High` also larger).
    struct Important {
        static void Log(const LogText& aMessage, const LogText& aSender = {},
                        Context aContext = nullptr, const LogText& aHexColor = {});
        static void LogForce(const LogText& aMessage, const LogText& aSender = {},
                             Context aContext = nullptr, const LogText& aHexColor = {});
        static void High(const LogText& aMessage, const LogText& aSender = {},
                         Context aContext = nullptr, const LogText& aHexColor = {});
        static void HighForce(const LogText& aMessage, const LogText& aSender = {},
                              Context aContext = nullptr, const LogText& aHexColor = {});
    };

    /// Filters and decorates one message; `success` is false when it is filtered out.
    [[nodiscard]] static LogResult CompileMessage(int aImportance, bool aIsEditor, LogKind aLogKind,
                                                  const LogText& aSender, const LogText& aMessage,
                                                  bool aIsVerbose, const LogText& aHexColor,
                                                  bool aForce);

    /// Replaces the sink; an empty sink restores the standard-error sink.
    static void SetSink(Sink aSink);

    // Constant texts -------------------------------------------------------------------
    static constexpr std::string_view _editorPrefix = "[Editor] ";
    static constexpr std::string_view _verboseColor = "<color=#666666>";
    static constexpr std::string_view _senderColor = "<color=#6b854a>";
    static constexpr std::string_view _senderColorImportant = "<color=#785814>";
    static constexpr std::string_view _verboseSenderColor = "<color=#6b854a>";

private:
    static void Write(int aImportance, bool aIsEditor, LogKind aLogKind, const LogText& aSender,
                      const LogText& aMessage, bool aIsVerbose, const LogText& aHexColor,
                      bool aForce, Context aContext);
};

}  // namespace Korvel::Core
