/*
 * Feeds short JSON texts to KorJSON::Parse and checks the tree, the null result or the exception
 * that comes back. Scalars are held as text, and the parser is lenient: unquoted characters are
 * filtered, closing brackets need not match, and a container left open still gives an item. Two
 * tables carry the small cases, one for the text a value ends up with and one for the error
 * messages. The last test builds a tree so deep that recursion over its levels would exhaust the
 * stack.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/json/KorJSON.h"

namespace {

using namespace Korvel::Json;

TEST(KorJSONParse, ObjectWithTextNumberAndArrayHoldsEveryValueAsText) {
    const auto root = KorJSON::Parse(R"({"a": "x", "b": 12, "c": [1, 2]})");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->AsObject(), nullptr);
    EXPECT_EQ(root->NumChildren(), 3);
    EXPECT_EQ(root["a"]->Value(), "x");
    EXPECT_EQ(root["b"]->Value(), "12");
    EXPECT_EQ(root["b"]->Kind(), KorJSONKind::Data);
    ASSERT_NE(root["c"]->AsArray(), nullptr);
    EXPECT_EQ(root["c"][0]->Value(), "1");
    EXPECT_EQ(root["c"][1]->Value(), "2");
    EXPECT_EQ(root->ToString(), R"({ "a": "x", "b": 12, "c": [ 1, 2 ] })");
}

// The name becomes the suffix of the generated test, so GoogleTest needs it unique within the
// table and made of letters, digits or underscores.
struct TextCase {
    const char* name;
    const char* json;
    const char* value;  // the text held by the first element of the outer array
};

class ParseValueText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ParseValueText, FirstElementHoldsExpectedText) {
    const auto root = KorJSON::Parse(GetParam().json);
    ASSERT_NE(root, nullptr);
    ASSERT_GE(root->NumChildren(), 1);
    EXPECT_EQ(root[0]->Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    CharacterRules, ParseValueText,
    ::testing::Values(TextCase{"QuotedKeepsBlanksAndPunctuation", R"(["a, b: {c} [d]"])",
                               "a, b: {c} [d]"},
                      TextCase{"UnicodeEscape", R"(["\u0041"])", "A"},
                      TextCase{"UnicodeEscapeTwoBytes", R"(["\u00e9"])", "\xC3\xA9"},
                      TextCase{"SurrogatePair", R"(["\ud83d\ude00"])", "\xF0\x9F\x98\x80"},
                      TextCase{"LoneSurrogate", R"(["\ud83dx"])", "\xEF\xBF\xBDx"},
                      TextCase{"ShortUnicodeEscapeKeepsU", R"(["\u12"])", "u12"},
                      TextCase{"SimpleEscapes", R"(["\b\f\n\r\t"])", "\b\f\n\r\t"},
                      TextCase{"QuoteAndBackslash", R"(["\"\\"])", "\"\\"},
                      TextCase{"OtherEscapeGivesCharacter", R"(["\q\/"])", "q/"},
                      TextCase{"UnquotedKeepsOnlyDigits", "[1.5]", "15"},
                      TextCase{"UnquotedSignDropped", "[-7]", "7"},
                      TextCase{"BackslashOutsideSkipsNext", "[1\\23]", "13"},
                      TextCase{"QuotedAndUnquotedJoin", R"([1"a"2])", "1a2"},
                      TextCase{"RunEscapeRunJoin", R"(["ab\ncd\"ef"])", "ab\ncd\"ef"},
                      TextCase{"SeparateQuotedPiecesJoin", R"(["ab" "cd"])", "abcd"},
                      TextCase{"DigitsAcrossPointJoin", "[12.34, 5]", "1234"}),
    [](const auto& aInfo) { return aInfo.param.name; });

// Letters outside quotes are dropped, which leaves true and null with no text at all, and such a
// member is left out together with its key.
TEST(KorJSONParse, UnquotedWordAddsNoMember) {
    const auto root = KorJSON::Parse(R"({"a": true, "b": null, "c": 3})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->NumChildren(), 1);
    EXPECT_TRUE(root->AsObject()->ContainsKey("c"));
}

// The 1 is ended by a comma, so its key keeps both blanks; the 2 is ended by the closing bracket,
// so its key loses them.
TEST(KorJSONParse, KeysAreTrimmedAtBracketsButNotAtCommas) {
    const auto root = KorJSON::Parse(R"({" a ": 1, " b ": 2 })");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->AsObject()->ContainsKey(" a "));
    EXPECT_TRUE(root->AsObject()->ContainsKey("b"));
}

TEST(KorJSONParse, KeysJoinPiecesAndEscapesLikeValues) {
    const auto root = KorJSON::Parse(R"({"a\tb": 1, "c" "d": 2, "e": "f"})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root["a\tb"]->Value(), "1");
    EXPECT_EQ(root["cd"]->Value(), "2");
    EXPECT_EQ(root["e"]->Value(), "f");
}

TEST(KorJSONParse, ValueWithoutKeyInObjectGetsGeneratedKey) {
    const auto root = KorJSON::Parse("{1, 2}");
    ASSERT_NE(root, nullptr);
    const auto members = root->AsObject()->Members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].name.size(), 36u);
    EXPECT_NE(members[0].name, members[1].name);
}

TEST(KorJSONParse, DuplicateKeyReplacesInPlace) {
    const auto root = KorJSON::Parse(R"({"a": 1, "b": 2, "a": 3})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ToString(), R"({ "a": 3, "b": 2 })");
}

// A closing bracket of either kind ends the innermost open container: here ] ends the object and }
// ends the array.
TEST(KorJSONParse, ClosingBracketNeedNotMatch) {
    const auto root = KorJSON::Parse("[1, {\"a\": 2]}");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root[1]["a"]->Value(), "2");
}

TEST(KorJSONParse, EmptyTextAndBareScalarGiveNoItem) {
    EXPECT_EQ(KorJSON::Parse("").get(), nullptr);
    EXPECT_EQ(KorJSON::Parse("12").get(), nullptr);
    EXPECT_EQ(KorJSON::Parse("\"x\"").get(), nullptr);
}

// What comes back is the innermost container still open, here the array and not the object around
// it.
TEST(KorJSONParse, UnclosedContainerIsReturnedAsFarAsRead) {
    const auto root = KorJSON::Parse(R"({"a": [1, 2)");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Kind(), KorJSONKind::Array);
    EXPECT_EQ(root->NumChildren(), 1);  // 2 is still in the token when the text ends
}

struct ErrorCase {
    const char* name;
    const char* json;
    const char* message;
};

class ParseErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ParseErrors, FailWithFixedMessage) {
    try {
        (void)KorJSON::Parse(GetParam().json);
        FAIL() << "no error";
    } catch (const KorJSONException& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

constexpr const char* BRACKETS = "KorJSON Parse: To many closing brackets.";
constexpr const char* QUOTES = "KorJSON Parse: Quotation marks seems to be missed up.";

INSTANTIATE_TEST_SUITE_P(Messages, ParseErrors,
                         ::testing::Values(ErrorCase{"ClosingFirst", "]}", BRACKETS},
                                           ErrorCase{"OneTooMany", "[1]]", BRACKETS},
                                           ErrorCase{"OddQuotes", R"({"a": "b})", QUOTES},
                                           ErrorCase{"SingleQuote", "\"", QUOTES},
                                           ErrorCase{"BackslashAtEndInsideQuotes", "[\"abc\\",
                                                     QUOTES},
                                           ErrorCase{"EscapedQuoteLeavesOpen", R"(["\"])", QUOTES}),
                         [](const auto& aInfo) { return aInfo.param.name; });

TEST(KorJSONParse, DeepNestingParsesAndTearsDownWithoutRecursion) {
    const int depth = 200000;
    std::string text(depth, '[');
    text += "1";
    text += std::string(depth, ']');
    auto root = KorJSON::Parse(text);
    ASSERT_NE(root, nullptr);
    auto deepest = root;
    for (int i = 1; i < depth; ++i) {
        deepest = deepest[0];
    }
    EXPECT_EQ(deepest[0]->Value(), "1");
    // Dropped so that root is the test's last hold on the tree, and clearing it below tears down
    // every level.
    deepest = nullptr;
    // Each level writes "[ " and " ]", four characters, and the innermost value adds one.
    EXPECT_EQ(root->ToString().size(), static_cast<std::size_t>(depth) * 4 + 1);
    root = nullptr;  // must not overflow the stack
}

}  // namespace
