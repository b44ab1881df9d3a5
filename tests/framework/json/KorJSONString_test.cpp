#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "framework/json/KorJSONString.h"

namespace {

using Korvel::Json::KorJSONString;

// Lengths around every copy path: empty, byte-wise, 4-byte, 8-byte, the in-place limit
// and the first lengths kept in a block.
class KorJSONStringLength : public ::testing::TestWithParam<std::size_t> {
protected:
    static std::string Text(std::size_t aLength, char aFirst = 'a') {
        std::string text;
        for (std::size_t i = 0; i < aLength; ++i) {
            text += static_cast<char>(aFirst + i % 26);
        }
        return text;
    }
};

TEST_P(KorJSONStringLength, HoldsTheTextThroughAssignMoveAndSelfAssign) {
    const std::string text = Text(GetParam());
    KorJSONString string(text);
    EXPECT_EQ(string.view(), text);
    EXPECT_EQ(string.size(), text.size());

    // Replacing a shorter or longer text, in place or in a block, either way round.
    for (std::size_t other : {std::size_t{0}, std::size_t{3}, std::size_t{15}, std::size_t{40}}) {
        const std::string replacement = Text(other, 'A');
        string.assign(replacement);
        EXPECT_EQ(string.view(), replacement);
        string.assign(text);
        EXPECT_EQ(string.view(), text);
    }

    string.assign(string.view());  // the text may lie in the string itself
    EXPECT_EQ(string.view(), text);
    if (!text.empty()) {
        string.assign(string.view().substr(1));
        EXPECT_EQ(string.view(), text.substr(1));
        string.assign(text);
    }

    KorJSONString moved(std::move(string));
    EXPECT_EQ(moved.view(), text);
    EXPECT_TRUE(string.empty());  // a moved-from string is left empty
    string = std::move(moved);
    EXPECT_EQ(string.view(), text);
    EXPECT_EQ(string.str(), text);
}

INSTANTIATE_TEST_SUITE_P(Lengths, KorJSONStringLength,
                         ::testing::Values(0, 1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 100, 1000));

TEST(KorJSONString, IntegersAreWrittenAsTheirDecimalText) {
    KorJSONString string("a text long enough to be kept in a block");
    for (std::int32_t value : {0, 7, -1, 123456, INT32_MAX, INT32_MIN}) {
        string.AssignInt32(value);
        EXPECT_EQ(string.view(), std::to_string(value));
    }
}

TEST(KorJSONString, ComparesByText) {
    const KorJSONString a("name");
    const KorJSONString b(std::string("na") + "me");
    const KorJSONString longer("a name well past fifteen bytes");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == "name");
    EXPECT_FALSE(a == "nam");
    EXPECT_FALSE(a == longer);
    EXPECT_TRUE(longer == "a name well past fifteen bytes");
}

// Strings compare as whole words when the text is in place, so the bytes past a short text
// must not depend on what the string held before.
TEST(KorJSONString, EqualTextsCompareEqualWhateverTheStringHeldBefore) {
    for (const char* text : {"", "a", "ab", "abc", "abcd", "abcdefg", "abcdefgh", "abcdefghi",
                             "abcdefghijklmno"}) {
        const KorJSONString fresh(text);
        KorJSONString fromLonger("ZYXWVUTSRQPONML");
        fromLonger.assign(text);
        KorJSONString fromBlock("a text long enough to be kept in a block");
        fromBlock.assign(text);
        KorJSONString fromNumber;
        fromNumber.AssignInt32(-1234567890);
        fromNumber.assign(text);
        KorJSONString fromItself(std::string("==") + text);
        fromItself.assign(fromItself.view().substr(2));
        for (const KorJSONString* other : {&fromLonger, &fromBlock, &fromNumber, &fromItself}) {
            EXPECT_TRUE(*other == fresh) << '"' << text << '"';
            EXPECT_EQ(other->view(), text);
        }
    }
    KorJSONString number;
    number.AssignInt32(-1234567890);
    number.AssignInt32(12);
    EXPECT_TRUE(number == KorJSONString("12"));
}

}  // namespace
