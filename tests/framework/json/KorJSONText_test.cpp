#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/json/KorJSON.h"

namespace {

using namespace Korvel::Json;

TEST(KorJSONText, CompactFormsOfEveryKind) {
    auto root = MakeItem<KorJSONObject>();
    root->Add("n", "12");
    root->Add("t", "x \"y\"");
    root->Add("e", MakeItem<KorJSONObject>());
    root->Add("a", MakeItem<KorJSONArray>());
    EXPECT_EQ(root->ToString(), R"({ "n": 12, "t": "x \"y\"", "e": {  }, "a": [  ] })");
}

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
    EXPECT_LT(exported.size(), std::size_t{250} * DEPTH);

    std::size_t widest = 0;
    std::size_t lineAt = 0;
    for (int line = 0; lineAt < exported.size(); ++line) {
        const std::size_t end = std::min(exported.find('\n', lineAt), exported.size());
        const std::size_t blanks = std::min(exported.find_first_not_of(' ', lineAt), end) - lineAt;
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
