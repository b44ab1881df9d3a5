/*
 * Checks the two text forms of a tree, compact from ToString and indented from Export, and that
 * KorJSON::Parse reads both back to an equal tree. Trees are built in code or parsed from
 * literals, written out, and then compared with a fixed text or with the tree parsed from the
 * output. The writer's choice of quotes matters throughout, because the parser filters what stands
 * outside them. The last test checks that the indentation stops growing in a very deep tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/json/KorJSON.h"

namespace {

using namespace Korvel::Json;

// An empty container still writes the blank after its opening bracket and the one before its
// closing bracket, hence the two blanks between them.
TEST(KorJSONText, CompactFormsOfEveryKind) {
    auto root = MakeItem<KorJSONObject>();
    root->Add("n", "12");
    root->Add("t", "x \"y\"");
    root->Add("e", MakeItem<KorJSONObject>());
    root->Add("a", MakeItem<KorJSONArray>());
    EXPECT_EQ(root->ToString(), R"({ "n": 12, "t": "x \"y\"", "e": {  }, "a": [  ] })");
}

// The parser keeps digits alone outside quotes, so an unquoted -5 would read back as 5 and an
// unquoted 1.5 as 15. Anything but the plain form of an integer is therefore quoted, including a
// leading zero, a sign, and 4294967296, which is 2 to the power 32 and too large for 32 bits.
TEST(KorJSONText, OnlyAnIntegersOwnTextGoesOutUnquoted) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"0", "0"},       {"12", "12"}, {"007", "\"007\""}, {"1.5", "\"1.5\""},
        {"-5", "\"-5\""}, {"", "\"\""}, {"+1", "\"+1\""},   {"4294967296", "\"4294967296\""}};
    for (const auto& c : cases) {
        EXPECT_EQ(MakeItem<KorJSONData>(c.value)->ToString(), c.text) << c.value;
    }
}

// The members are never added first: indexing the empty object with a new key already gives an
// item that can be written to.
TEST(KorJSONText, NegativeNumbersSurviveCompactRoundTrip) {
    auto root = MakeItem<KorJSONObject>();
    root["i"]->AsInt(-5);
    root["f"]->AsFloat(-1.5f);
    root["v"]->AsVector2({-1, 2});
    const auto back = KorJSON::Parse(root->ToString());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back["i"]->AsInt(), -5);
    EXPECT_EQ(back["f"]->AsFloat(), -1.5f);
    EXPECT_EQ(back["v"]->AsVector2(), glm::vec2(-1, 2));
    EXPECT_EQ(back->ToString(), root->ToString());
}

// Every kind of value the writers produce, as an object member and as an array element,
// reads back from compact and from indented text as the same value of the same kind.
TEST(KorJSONText, EveryWrittenValueKindSurvivesATextRoundTrip) {
    const struct {
        const char* name;
        // A function and not a finished item, because the loop below calls it twice so that the
        // object and the array each hold an item of their own.
        KorJSONItemPtr (*make)();
    } cases[] = {
        {"empty text", [] { return KorJSONItemPtr(MakeItem<KorJSONData>("")); }},
        {"text", [] { return KorJSONItemPtr(MakeItem<KorJSONData>("x y, z: [w] {v}")); }},
        {"escaped text",
         [] { return KorJSONItemPtr(MakeItem<KorJSONData>("t\tq\"b\\n\nc\r\b\f")); }},
        {"non-ASCII text", [] { return KorJSONItemPtr(MakeItem<KorJSONData>("\xC3\xA9 \u2713")); }},
        {"blank text", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(" ")); }},
        {"digits with a leading zero", [] { return KorJSONItemPtr(MakeItem<KorJSONData>("007")); }},
        {"zero", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(0)); }},
        {"integer", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(12)); }},
        {"negative integer", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(-5)); }},
        {"largest integer", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(2147483647)); }},
        {"smallest integer", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(-2147483647 - 1)); }},
        {"float", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(1.5f)); }},
        {"negative float", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(-0.25f)); }},
        {"float in exponent form", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(1e-05f)); }},
        {"double", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(0.1)); }},
        {"true", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(true)); }},
        {"false", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(false)); }},
        {"2-vector", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(glm::vec2(-1, 2.5f))); }},
        {"3-vector", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(glm::vec3(1, -2, 3))); }},
        {"quaternion",
         [] { return KorJSONItemPtr(MakeItem<KorJSONData>(glm::quat(1, 0, 0.5f, 0))); }},
        {"colour", [] { return KorJSONItemPtr(MakeItem<KorJSONData>(glm::vec4(1, 0.5f, 0, 1))); }},
        {"empty array", [] { return KorJSONItemPtr(MakeItem<KorJSONArray>()); }},
        {"empty object", [] { return KorJSONItemPtr(MakeItem<KorJSONObject>()); }},
        {"array of empties",
         [] {
             auto array = MakeItem<KorJSONArray>();
             array->Add(MakeItem<KorJSONData>(""));
             array->Add(MakeItem<KorJSONArray>());
             array->Add(MakeItem<KorJSONObject>());
             // Empty text stands first and last on purpose: the first is ended by a comma and the
             // last by the closing bracket, and neither may be lost.
             array->Add(MakeItem<KorJSONData>(""));
             return KorJSONItemPtr(array);
         }},
        {"object of empties",
         [] {
             auto object = MakeItem<KorJSONObject>();
             object->Add("e", "");
             object->Add("a", MakeItem<KorJSONArray>());
             object->Add("o", MakeItem<KorJSONObject>());
             object->Add("n", "3");
             return KorJSONItemPtr(object);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = MakeItem<KorJSONObject>();
        object->Add("a", c.make());
        auto array = MakeItem<KorJSONArray>();
        array->Add(c.make());
        for (const KorJSONItemPtr& written : {KorJSONItemPtr(object), KorJSONItemPtr(array)}) {
            // An object can be indexed by position as well as by key, so the same line fetches the
            // single value from either container.
            const KorJSONItemPtr value = written[0];
            for (const std::string& text : {written->ToString(), written->Export()}) {
                SCOPED_TRACE(text);
                const auto back = KorJSON::Parse(text);
                ASSERT_NE(back, nullptr);
                ASSERT_EQ(back->NumChildren(), 1);
                // Both sides are written in compact form, so the layout of the text that was
                // parsed plays no part in the comparison.
                EXPECT_EQ(back->ToString(), written->ToString());
                EXPECT_EQ(back[0]->Kind(), value->Kind());
                EXPECT_EQ(back[0]->Value(), value->Value());
                EXPECT_EQ(back[0]->Key(), value->Key());
            }
        }
    }
}

// The quotes alone make a value, even with nothing between them, and the blank after the value of
// "d" doesn't undo that. The x has no quotes and no digits, so "b" disappears with its key.
TEST(KorJSONText, AQuotedEmptyValueIsKeptAndAnUnquotedWordStillAddsNothing) {
    const auto root = KorJSON::Parse(R"({"a":"","b":x,"c":[""],"d":"" ,"e":1})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ToString(), R"({ "a": "", "c": [ "" ], "d": "", "e": 1 })");
}

// The byte 0x01 and the two UTF-8 bytes of the accented letter pass through unchanged.
TEST(KorJSONText, EscapeReplacesControlCharactersQuoteAndBackslash) {
    EXPECT_EQ(KorJSONItem::Escape("a\b\t\n\f\r\"\\z\x01\xC3\xA9"),
              "a\\b\\t\\n\\f\\r\\\"\\\\z\x01\xC3\xA9");
}

TEST(KorJSONText, EscapedTextParsesBack) {
    auto array = MakeItem<KorJSONArray>();
    array->Add(MakeItem<KorJSONData>("tab\there \"quoted\" back\\slash\nline"));
    const auto back = KorJSON::Parse(array->ToString());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back[0]->Value(), "tab\there \"quoted\" back\\slash\nline");
}

TEST(KorJSONText, ExportIndentsByThreeBlanks) {
    const auto root = KorJSON::Parse(R"({"a": 1, "b": [2, "x"], "c": {}})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Export(),
              "{\n"
              "   \"a\": 1, \n"
              "   \"b\": [\n"
              "      2, \n"
              "      \"x\"\n"
              "   ], \n"
              "   \"c\": {\n"
              "   }\n"
              "}");
    // The argument is put in front of every line except the first, so a caller can place the text
    // after something already written on that line. A single value has no further lines, and the
    // blanks passed for "a" leave no trace.
    EXPECT_EQ(root["b"]->Export(">"), "[\n>   2, \n>   \"x\"\n>]");
    EXPECT_EQ(root["a"]->Export("  "), "1");
}

TEST(KorJSONText, ExportParsesBackToTheSameTree) {
    const char* text = R"({"a": {"b": [1, {"c": "d"}], "e": ""}})";
    const auto root = KorJSON::Parse(text);
    ASSERT_NE(root, nullptr);
    const auto back = KorJSON::Parse(root->Export());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ToString(), root->ToString());
}

TEST(KorJSONText, ADeepTreeExportsInTextThatGrowsWithItsDepth) {
    // Indented in full, each level would add three blanks to every line below it:
    // 3 × 50,000² / 2 blanks, gigabytes. Past 32 levels lines keep that indentation.
    constexpr int DEPTH = 50000;
    std::string text;
    for (int i = 0; i < DEPTH; ++i) {
        text += R"({"a": )";
    }
    text += "1";
    text += std::string(DEPTH, '}');
    const auto root = KorJSON::Parse(text);
    ASSERT_NE(root, nullptr);
    const std::string exported = root->Export();
    // A level costs one opening and one closing line. With at most 99 blanks these take 106
    // characters (99, then "a": { and the line break) and 101, so 207 per level stays under the
    // 250 allowed.
    EXPECT_LT(exported.size(), std::size_t{250} * DEPTH);

    std::size_t widest = 0;
    std::size_t lineAt = 0;
    for (int line = 0; lineAt < exported.size(); ++line) {
        // The last line has no line break, so find gives npos and min turns it into the text's
        // size; lineAt then lands past the end and stops the loop.
        const std::size_t end = std::min(exported.find('\n', lineAt), exported.size());
        const std::size_t blanks = std::min(exported.find_first_not_of(' ', lineAt), end) - lineAt;
        // On the way down each level opens exactly one line, so here the line number equals the
        // depth. That no longer holds for the closing lines, which is why the rest are checked by
        // their widest indentation alone.
        if (line <= 32) {
            EXPECT_EQ(blanks, 3u * static_cast<std::size_t>(line)) << "line " << line;
        }
        widest = std::max(widest, blanks);
        lineAt = end + 1;
    }
    EXPECT_EQ(widest, 3u * 33u);
    const auto back = KorJSON::Parse(exported);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ToString(), root->ToString());
}

}  // namespace
