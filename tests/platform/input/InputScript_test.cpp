/*
 * Checks the text format for recorded input: what a script parses into, how it is written back,
 * and what is said about a bad line. The first test follows one script through Parse, Events and
 * ToText and then parses the output again. The second runs a table of broken scripts through Parse
 * and compares whole error messages, so any change of wording has to be made here too.
 */
#include "platform/input/InputScript.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

TEST(InputScriptTest, ParsesEveryEventAndWritesItBack) {
    // Also mixes in a blank line, a Windows line ending and a last line without a newline, which
    // the parser has to accept.
    const std::string text =
        "# a comment\n"
        "\n"
        "0 press 1 2\n"
        "0.5 move 3.5 4\r\n"
        "1 release\n"
        "1.25 touch-down 3 10 20\n"
        "1.5 touch-move 3 11 21\n"
        "1.75 touch-up 3\n"
        "2 key-down Escape\n"
        "2 key-up Escape\n"
        "3 screen 828 1792";
    auto script = InputScript::Parse(text);
    ASSERT_TRUE(script) << script.Error();
    // The comment and the blank line give no events, so eleven lines leave nine. Asserted because
    // the checks below index into the list.
    ASSERT_EQ(script->Events().size(), 9u);
    EXPECT_EQ(script->Events()[2].event.type, DeviceEvent::Type::PointerUp);
    EXPECT_EQ(script->Events()[2].event.position, glm::vec2(3.5f, 4));  // where the pointer is
    EXPECT_EQ(script->Events()[5].event.position, glm::vec2(11, 21));
    EXPECT_EQ(script->Events()[6].event.key, Key::Escape);
    // The length is the time of the last event.
    EXPECT_EQ(script->Length(), 3.0);
    // Positions left out in the source are filled in: the release takes 3.5 4 from the move before
    // it, and touch-up takes 11 21 from the last place of finger 3.
    EXPECT_EQ(script->ToText(),
              "0 press 1 2\n0.5 move 3.5 4\n1 release 3.5 4\n1.25 touch-down 3 10 20\n"
              "1.5 touch-move 3 11 21\n1.75 touch-up 3 11 21\n2 key-down Escape\n2 key-up Escape\n"
              "3 screen 828 1792\n");
    auto again = InputScript::Parse(script->ToText());
    ASSERT_TRUE(again);
    // Writing is stable: once the text is in its full form, another round trip changes nothing.
    EXPECT_EQ(again->ToText(), script->ToText());
}

TEST(InputScriptTest, BadLinesAreRefusedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"soon press 1 2", "line 1: expected a time in seconds, found `soon`"},
        {"-1 press 1 2", "line 1: expected a time in seconds, found `-1`"},
        {"nan press 1 2", "line 1: expected a time in seconds, found `nan`"},
        {"# ok\n1", "line 2: expected an event after the time"},
        {"1 jump",
         "line 1: unknown event `jump` (press, move, release, touch-down, touch-move, "
         "touch-up, key-down, key-up, screen)"},
        {"1 press 1", "line 1: `press` takes X Y"},
        {"1 press 1 y", "line 1: `press` takes X Y"},
        {"1 release 1", "line 1: `release` takes an optional X Y"},
        {"1 touch-down x 1 2", "line 1: `touch-down` takes ID X Y"},
        {"1 key-down Hyper",
         "line 1: `key-down` takes a key name (A, Digit1, Space, Return, "
         "Escape, Left, F1, ...)"},
        {"1 screen 0 10", "line 1: `screen` takes a width and a height in whole pixels"},
        {"2 press 1 1\n1 release", "line 2: the time goes back (1 after 2)"},
    };
    for (const Case& c : cases) {
        const auto script = InputScript::Parse(c.text);
        EXPECT_FALSE(script) << c.text;
        EXPECT_EQ(script.Error(), c.error);
    }
    const auto missing = InputScript::Load("/nonexistent/script.txt");
    EXPECT_FALSE(missing);
    // A failure to open the file names the path, with no line number.
    EXPECT_EQ(missing.Error(), "/nonexistent/script.txt: the file does not exist");
}

}  // namespace
