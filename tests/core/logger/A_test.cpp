/*
 * Captures log output through a sink set by the fixture and compares its kind, text and context
 * with exact expectations. Decoration is checked both through the sink and by calling
 * CompileMessage directly, and filtering by crossing the calls with the verbosity levels. The
 * tests change static settings as they go, so the order of assignments and calls within a test
 * matters. Entries pile up in `written`, which is why it is cleared or read from the back between
 * steps.
 */
#include "core/logger/A.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "support/CoreTest.h"

using Korvel::Core::A;
using Korvel::Core::Verbosity;

namespace {

// Keeps its own copy of the text, since the sink receives a string_view that need not outlive the
// call. The context is a plain pointer and is not owned.
struct Entry {
    A::LogKind kind;
    std::string text;
    const Platform::SceneObject* context;
};

/// Fresh logger settings and a sink that keeps what is written.
class LoggerTest : public TestSupport::CoreTest {
protected:
    LoggerTest() {
        // The lambda captures this fixture, so the sink must not be called after the fixture is
        // gone.
        A::SetSink([this](A::LogKind aKind, std::string_view aText, A::Context aContext) {
            written.push_back({aKind, std::string(aText), aContext});
        });
    }

    std::vector<Entry> written;
};

// The prefix expected before important messages. It closes its own tags, so the colour and bold of
// the message start after it.
const std::string STAR = "<b><color=#f4c560><size=14>\u2605 </size></color></b>";

TEST_F(LoggerTest, FormatExamples) {
    A::Warning("Not ready yet!", "[AdWrapper]");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].kind, A::LogKind::Warning);
    EXPECT_EQ(written[0].text, "<color=#6b854a>[AdWrapper]</color> \u25BA Not ready yet!");

    written.clear();
    A::Verbose("<b>Game Template</b> v1.3.1");
    EXPECT_TRUE(written.empty()) << "verbose is dropped at Normal";
    A::verbosity = Verbosity::Verbose;
    A::Verbose("<b>Game Template</b> v1.3.1");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].text, "<color=#666666><b>Game Template</b> v1.3.1</color>");
    // Stripping also removes tags that the caller put in the message: the <b> pair goes along with
    // the grey colour.
    A::stripHtmlTags = true;
    A::Verbose("<b>Game Template</b> v1.3.1");
    EXPECT_EQ(written.back().text, "Game Template v1.3.1");

    // Tags are switched back on because the next expectation contains them. The colour is passed
    // without a # and gets one in the output.
    A::stripHtmlTags = false;
    A::Important::Log("Level 3", {}, nullptr, "ff0000");
    EXPECT_EQ(written.back().text, STAR + "<b><color=#ff0000>Level 3</color></b>");
}

TEST_F(LoggerTest, DecorationOfEveryStyle) {
    struct Case {
        const char* what;
        A::LogResult result;
        const char* expected;
    };
    // Both levels are raised before the array is built, because its initialisers call
    // CompileMessage right there and not in the loop below.
    A::verbosity = Verbosity::Verbose;
    A::editorVerbosity = Verbosity::Verbose;
    // The rows fix the nesting: sender colour innermost, then the [Editor] prefix, then the
    // message colour around both. With a first argument of -1 there is no star, 1 adds the star
    // and bold, and 0 adds size 14 as well. A verbose row is grey whatever colour is given, and
    // keeps the usual sender colour even when important.
    const Case cases[] = {
        {"colour with #",
         A::CompileMessage(-1, false, A::LogKind::Normal, "[S]", "m", false, "#123456", false),
         "<color=#123456><color=#6b854a>[S]</color> \u25BA m</color>"},
        {"colour without #",
         A::CompileMessage(-1, false, A::LogKind::Normal, {}, "m", false, "abc", false),
         "<color=#abc>m</color>"},
        {"empty colour",
         A::CompileMessage(-1, false, A::LogKind::Normal, {}, "m", false, "", false), "m"},
        {"verbose ignores colour",
         A::CompileMessage(-1, false, A::LogKind::Normal, "[S]", "m", true, "ff0000", false),
         "<color=#666666><color=#6b854a>[S]</color> \u25BA m</color>"},
        {"editor prefix after colour",
         A::CompileMessage(-1, true, A::LogKind::Normal, "[S]", "m", false, "fff", false),
         "<color=#fff>[Editor] <color=#6b854a>[S]</color> \u25BA m</color>"},
        {"important sender colour",
         A::CompileMessage(1, false, A::LogKind::Normal, "[S]", "m", false, {}, false),
         "<b><color=#f4c560><size=14>\u2605 </size></color></b><b><color=#785814>[S]</color> "
         "\u25BA m</b>"},
        {"high importance",
         A::CompileMessage(0, false, A::LogKind::Normal, {}, "m", false, {}, false),
         "<b><color=#f4c560><size=14>\u2605 </size></color></b><size=14><b>m</b></size>"},
        {"important verbose",
         A::CompileMessage(1, false, A::LogKind::Normal, "[S]", "m", true, {}, false),
         "<b><color=#f4c560><size=14>\u2605 "
         "</size></color></b><b><color=#666666><color=#6b854a>[S]</color> "
         "\u25BA m</color></b>"},
        {"numbers as text",
         A::CompileMessage(-1, false, A::LogKind::Normal, 7, 2.5f, false, {}, false),
         "<color=#6b854a>7</color> \u25BA 2.5"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.result.success) << c.what;
        EXPECT_EQ(c.result.message, c.expected) << c.what;
    }
}

TEST_F(LoggerTest, StrippedImportantKeepsStarAndText) {
    A::stripHtmlTags = true;
    A::Important::High("Boss", "[Game]", nullptr, "00ff00");
    ASSERT_EQ(written.size(), 1u);
    // The space after the star survives because it is text inside the star's size tag; the
    // requested green disappears with the other tags.
    EXPECT_EQ(written[0].text, "\u2605 [Game] \u25BA Boss");
}

// Which calls get through at each level: every level crossed with every call.
TEST_F(LoggerTest, FilterByLevel) {
    using Call = void (*)();
    // The calls are kept as plain function pointers, so the lambdas below cannot capture anything.
    struct Operation {
        const char* name;
        Call call;
    };
    const Operation operations[] = {
        {"Log", [] { A::Log("x"); }},
        {"LogForce", [] { A::LogForce("x"); }},
        {"Verbose", [] { A::Verbose("x"); }},
        {"Warning", [] { A::Warning("x"); }},
        {"Error", [] { A::Error("x"); }},
        {"Important.Log", [] { A::Important::Log("x"); }},
        {"Important.LogForce", [] { A::Important::LogForce("x"); }},
        {"Important.High", [] { A::Important::High("x"); }},
        {"Important.HighForce", [] { A::Important::HighForce("x"); }},
    };
    // The letters match `operations` by position, so a new operation needs a letter at the same
    // place in every string. At Normal, "yynyyyyyy" has its one n third, which means Verbose alone
    // is dropped.
    struct Level {
        Verbosity level;
        const char* passes;  // one letter per operation: y written, n dropped
    };
    // At None the y letters stand at the second, seventh and ninth places, the three forced calls.
    // Errors adds Error to these, and ErrorsAndWarnings adds Warning as well.
    const Level levels[] = {
        {Verbosity::None, "nynnnnyny"},   {Verbosity::Verbose, "yyyyyyyyy"},
        {Verbosity::Normal, "yynyyyyyy"}, {Verbosity::ErrorsAndWarnings, "nynyynyny"},
        {Verbosity::Errors, "nynnynyny"},
    };
    for (const Level& level : levels) {
        A::verbosity = level.level;
        A::editorVerbosity = Verbosity::None;  // must not matter
        for (std::size_t i = 0; i < std::size(operations); ++i) {
            // Cleared before each call, so a non-empty list can only come from the operation being
            // checked.
            written.clear();
            operations[i].call();
            EXPECT_EQ(!written.empty(), level.passes[i] == 'y')
                << operations[i].name << " at level " << static_cast<int>(level.level);
        }
    }
}

// The two levels are set to opposite extremes and then swapped, which shows that neither affects
// the other's messages. The red passed to the verbose call loses to grey, and a forced editor
// message passes even at None.
TEST_F(LoggerTest, EditorMessagesFollowTheirOwnLevel) {
    A::verbosity = Verbosity::None;
    A::editorVerbosity = Verbosity::Verbose;
    A::Editor::Verbose("v", "[Tool]", nullptr, "ff0000");
    A::Editor::Warning("w");
    A::Log("dropped");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].text,
              "<color=#666666>[Editor] <color=#6b854a>[Tool]</color> \u25BA v</color>");
    EXPECT_EQ(written[1].text, "[Editor] w");

    written.clear();
    A::verbosity = Verbosity::Verbose;
    A::editorVerbosity = Verbosity::None;
    A::Editor::Log("dropped");
    A::Editor::Error("dropped");
    A::Editor::LogForce("forced");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].text, "[Editor] forced");
}

// Switching off outranks the forced calls and a failed assertion, and CompileMessage reports it
// through `success`.
TEST_F(LoggerTest, DisabledSilencesEverything) {
    A::enabled = false;
    A::LogForce("x");
    A::Important::HighForce("x");
    A::Editor::LogForce("x");
    A::Error("x");
    A::Assert(true, "missing", "[Test]", nullptr, false);
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(A::CompileMessage(-1, false, A::LogKind::Error, {}, "x", false, {}, true).success);
}

TEST_F(LoggerTest, FailedAssertionIsWrittenAsAnError) {
    Platform::SceneObject context("Stage");
    A::verbosity = Verbosity::None;  // a failed assertion is written whatever the level
    // The first argument is the condition for failure: false writes nothing, while true in the
    // next call writes an error.
    A::Assert(false, "fine", "[Test]", nullptr, false);
    EXPECT_TRUE(written.empty());
    A::Assert(true, "Can't find `Stage` object on scene.", "[LevelManager]", &context, true);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].kind, A::LogKind::Error);
    EXPECT_EQ(written[0].text,
              "<color=#6b854a>[LevelManager]</color> \u25BA Can't find `Stage` object on scene.");
    EXPECT_EQ(written[0].context, &context);
}

// The sink must receive the same pointer, not a copy of the object, so addresses are compared.
TEST_F(LoggerTest, ContextReachesTheSink) {
    Platform::SceneObject context("Ball");
    A::Error("broken", {}, &context);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].context, &context);
    EXPECT_EQ(written[0].kind, A::LogKind::Error);
}

}  // namespace
