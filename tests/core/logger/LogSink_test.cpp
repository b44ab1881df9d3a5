/*
 * Checks how log text is made for the terminal: RenderMarkup turns rich-text tags into ANSI
 * escapes or drops them, and RenderLogLine adds the level before the message and the context
 * object after it. The last argument of both picks ANSI or plain output, so each markup row is
 * rendered twice from the same source.
 */
#include "core/logger/LogSink.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "support/TestWorld.h"

using Korvel::Core::A;
using Korvel::Core::RenderLogLine;
using Korvel::Core::RenderMarkup;

namespace {

TEST(LogSink, RendersMarkupAsAnsiOrPlainText) {
    struct Case {
        const char* markup;
        const char* ansi;
        const char* plain;
    };
    // Each pair of hex digits becomes one decimal channel: #6b854a gives 107;133;74. Size tags
    // vanish in both forms.
    const Case cases[] = {
        {"<color=#6b854a>[AdWrapper]</color> \u25BA Not ready yet!",
         "\x1b[38;2;107;133;74m[AdWrapper]\x1b[39m \u25BA Not ready yet!",
         "[AdWrapper] \u25BA Not ready yet!"},
        {"<b><color=#f4c560><size=14>\u2605 </size></color></b><b>hi</b>",
         "\x1b[1m\x1b[38;2;244;197;96m\u2605 \x1b[39m\x1b[22m\x1b[1mhi\x1b[22m", "\u2605 hi"},
        // Nested colours return to the outer one.
        {"<color=#ff0000>a<color=#00ff00>b</color>c</color>",
         "\x1b[38;2;255;0;0ma\x1b[38;2;0;255;0mb\x1b[38;2;255;0;0mc\x1b[39m", "abc"},
        // Text in angle brackets that is not markup stays.
        {"1 < 2 and <unknown> stays", "1 < 2 and <unknown> stays", "1 < 2 and <unknown> stays"},
        // Unbalanced markup does not leak colour into the next line.
        {"<color=#fff>open", "\x1b[38;2;255;255;255mopen\x1b[0m", "open"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RenderMarkup(c.markup, true), c.ansi) << c.markup;
        EXPECT_EQ(RenderMarkup(c.markup, false), c.plain) << c.markup;
    }
}

TEST(LogSink, LinesNameTheLevelAndTheContext) {
    // Declared before the scene object, so it is destroyed after it.
    const TestSupport::TestWorld world;
    Platform::SceneObject context("Stage");
    EXPECT_EQ(RenderLogLine(A::LogKind::Normal, "<b>loaded</b>", nullptr, false), "loaded");
    EXPECT_EQ(RenderLogLine(A::LogKind::Warning, "slow", nullptr, false), "Warning: slow");
    EXPECT_EQ(RenderLogLine(A::LogKind::Error, "gone", &context, false),
              "Error: gone (object \"Stage\")");
    // Only the level word is red; code 39 restores the default colour before the message.
    EXPECT_EQ(RenderLogLine(A::LogKind::Error, "gone", nullptr, true),
              "\x1b[31mError:\x1b[39m gone");
}

}  // namespace
