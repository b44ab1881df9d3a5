#include <gtest/gtest.h>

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

}  // namespace
