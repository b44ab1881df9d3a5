/*
 * Checks the binary form from both ends: what the writer puts out for a given tree, and what the
 * reader makes of hand-written bytes. The two directions go through a pair of small helpers, and
 * two tables drive the scalar tags and the failures. A value is one tag byte followed by its
 * payload; containers carry a four-byte count, and object members put a length-prefixed key before
 * the value. The Base64 tests cover the same bytes wrapped as text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/json/KorJSON.h"
#include "framework/json/KorJSONBinary.h"

namespace {

using namespace Korvel::Json;
using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const KorJSONItemPtr& aItem) {
    Bytes data;
    aItem->SaveToStream(data);
    return data;
}

KorJSONItemPtr FromBytes(const Bytes& aData) {
    return KorJSON::LoadFromAsStream(aData);
}

struct TagCase {
    const char* value;
    KorJSONBinaryTag tag;
    const char* readBack;
};

class ScalarTags : public ::testing::TestWithParam<TagCase> {};

// The tag is checked as well as the text, since a wider form could give the same text back and go
// unnoticed.
TEST_P(ScalarTags, NarrowestFormThatGivesTheTextBack) {
    const auto item = MakeItem<KorJSONData>(GetParam().value);
    const Bytes data = ToBytes(item);
    ASSERT_FALSE(data.empty());
    EXPECT_EQ(data[0], static_cast<std::uint8_t>(GetParam().tag));
    const auto back = FromBytes(data);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Value(), GetParam().readBack);
}

// A number gets a numeric tag only when its text survives: 007 would come back as 7, so it stays a
// string. 0.1 fits a float because that float prints as 0.1 again, while 0.123456789012 has more
// digits than a float holds. Bool covers just True and False as spelt here; true would return with
// a capital.
INSTANTIATE_TEST_SUITE_P(Table, ScalarTags,
                         ::testing::Values(TagCase{"12", KorJSONBinaryTag::IntValue, "12"},
                                           TagCase{"-3", KorJSONBinaryTag::IntValue, "-3"},
                                           TagCase{"1.5", KorJSONBinaryTag::FloatValue, "1.5"},
                                           TagCase{"0.1", KorJSONBinaryTag::FloatValue, "0.1"},
                                           TagCase{"0.123456789012", KorJSONBinaryTag::DoubleValue,
                                                   "0.123456789012"},
                                           TagCase{"hello", KorJSONBinaryTag::Value, "hello"},
                                           TagCase{"True", KorJSONBinaryTag::BoolValue, "True"},
                                           TagCase{"False", KorJSONBinaryTag::BoolValue, "False"},
                                           TagCase{"true", KorJSONBinaryTag::Value, "true"},
                                           TagCase{"", KorJSONBinaryTag::Value, ""},
                                           TagCase{"007", KorJSONBinaryTag::Value, "007"},
                                           TagCase{"1,5", KorJSONBinaryTag::Value, "1,5"}));

TEST(KorJSONBinary, LayoutIsLittleEndianWithSevenBitLengths) {
    auto root = MakeItem<KorJSONObject>();
    root->Add("k", "300");
    root->Add(std::string(200, 'x'), MakeItem<KorJSONArray>());
    const Bytes data = ToBytes(root);
    // Counts and ints take four bytes, low byte first: 300 is 0x12C, so 2C 01 00 00. Lengths take
    // seven bits a byte, and a set high bit means another byte follows: 72 + 1 * 128 = 200.
    Bytes expected = {2,    2,    0,    0, 0,  // object, two members
                      1,    'k',               // key
                      4,    0x2C, 0x01, 0, 0,  // int 300
                      0xC8, 0x01};             // key length 200: 0x48 | 0x80, then 1
    expected.insert(expected.end(), 200, 'x');
    expected.insert(expected.end(), {1, 0, 0, 0, 0});  // empty array
    EXPECT_EQ(data, expected);
}

TEST(KorJSONBinary, FloatAndDoubleBitsAreLittleEndian) {
    const Bytes floatData = ToBytes(MakeItem<KorJSONData>("1.5"));
    ASSERT_EQ(floatData.size(), 5u);
    // 1.5f has the bits 0x3FC00000, written from the low byte up after the tag.
    EXPECT_EQ(Bytes(floatData.begin() + 1, floatData.end()), (Bytes{0x00, 0x00, 0xC0, 0x3F}));
    const Bytes boolData = {6, 7};  // any non-zero byte reads as true
    EXPECT_EQ(FromBytes(boolData)->Value(), "True");
    Bytes doubleData = {5};
    const double value = 0.25;
    std::uint8_t raw[8];
    std::memcpy(raw, &value, 8);
    doubleData.insert(doubleData.end(), raw, raw + 8);
    EXPECT_EQ(FromBytes(doubleData)->Value(), "0.25");
}

TEST(KorJSONBinary, TreeRoundTripKeepsOrderAndText) {
    const auto root = KorJSON::Parse(
        R"({"content": {"names": ["Ann", "Bob", "Ünal"]}, "n": 3, "f": "2.5", "b": "True",)"
        R"( "nested": [[], {}, [1, [2]]], "s": "x y"})");
    ASSERT_NE(root, nullptr);
    const auto back = FromBytes(ToBytes(root));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ToString(), root->ToString());
}

TEST(KorJSONBinary, ReaderLeavesFollowingBytesForTheNextRead) {
    Bytes data = ToBytes(MakeItem<KorJSONData>("1"));
    const Bytes second = ToBytes(MakeItem<KorJSONData>("two"));
    data.insert(data.end(), second.begin(), second.end());
    // One reader serves both loads, so its position must stop right after the first value, which
    // is a tag and four int bytes. Reading further would take the tag of the second value.
    KorJSONBinaryReader reader(data);
    EXPECT_EQ(KorJSONItem::LoadFromStream(reader)->Value(), "1");
    EXPECT_EQ(KorJSONItem::LoadFromStream(reader)->Value(), "two");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(KorJSONBinary, EmptyKeyInObjectBecomesGeneratedKey) {
    // An object of one member whose key has length 0, followed by int 1.
    const Bytes data = {2, 1, 0, 0, 0, 0, 4, 1, 0, 0, 0};
    const auto back = FromBytes(data);
    ASSERT_EQ(back->NumChildren(), 1);
    EXPECT_EQ(back[0]->Key().size(), 36u);
}

TEST(KorJSONBinary, NegativeCountReadsAsEmpty) {
    // The count is signed: four FF bytes are -1, which gives no elements instead of a failure.
    const Bytes data = {1, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto back = FromBytes(data);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->NumChildren(), 0);
}

struct BadCase {
    const char* name;
    Bytes data;
    const char* message;
};

class BinaryErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(BinaryErrors, FailWithMessage) {
    try {
        (void)FromBytes(GetParam().data);
        FAIL() << "no error";
    } catch (const KorJSONException& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

constexpr const char* EARLY_END = "KorJSON Deserialize: Unexpected end of data.";

// HugeCount announces 2147483647 elements with no data, so the reader has to report the early end
// and not fail on the count itself. In LengthOverflow five bytes of seven bits make 0xFFFFFFFF,
// past a signed 32-bit int; LengthTooManyBytes still continues after its fifth byte. The case name
// becomes part of the test name, so it must be unique and fit an identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, BinaryErrors,
    ::testing::Values(
        BadCase{"UnknownTag", {9}, "KorJSON Deserialize: Unknown tag 9"},
        BadCase{"TagZero", {0}, "KorJSON Deserialize: Unknown tag 0"},
        BadCase{"UnknownTagInside", {1, 1, 0, 0, 0, 200}, "KorJSON Deserialize: Unknown tag 200"},
        BadCase{"Empty", {}, EARLY_END}, BadCase{"ShortCount", {1, 1, 0}, EARLY_END},
        BadCase{"MissingElements", {1, 2, 0, 0, 0, 4, 1, 0, 0, 0}, EARLY_END},
        BadCase{"HugeCount", {1, 0xFF, 0xFF, 0xFF, 0x7F}, EARLY_END},
        BadCase{"ShortInt", {4, 1, 2}, EARLY_END},
        BadCase{"ShortDouble", {5, 1, 2, 3, 4}, EARLY_END},
        BadCase{"ShortFloat", {7, 1}, EARLY_END}, BadCase{"ShortBool", {6}, EARLY_END},
        BadCase{"StringLongerThanData", {3, 5, 'a', 'b'}, EARLY_END},
        BadCase{"UnfinishedLength", {3, 0x80}, EARLY_END},
        BadCase{"LengthTooManyBytes",
                {3, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
                "KorJSON Deserialize: Invalid string length."},
        BadCase{"LengthOverflow",
                {3, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
                "KorJSON Deserialize: Invalid string length."},
        BadCase{"MissingKey", {2, 1, 0, 0, 0}, EARLY_END}),
    [](const auto& aInfo) { return aInfo.param.name; });

TEST(KorJSONBinary, DeepNestingIsReadWithoutRecursion) {
    const int depth = 200000;
    Bytes data;
    for (int i = 0; i < depth; ++i) {
        // Each step opens an array of one element, so the int 7 ends up 200000 levels down.
        // Reading, writing and releasing the tree all happen in this test, and recursion in one of
        // them could exhaust the stack.
        data.insert(data.end(), {1, 1, 0, 0, 0});
    }
    data.insert(data.end(), {4, 7, 0, 0, 0});
    auto root = FromBytes(data);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ToBytes(root), data);
}

TEST(KorJSONBase64, RoundTripAndStandardAlphabet) {
    const auto root = KorJSON::Parse(R"({"a": [1, "\u00ff\u00fe"], "b": "True"})");
    const std::string text = root->SaveToBase64();
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(KorJSONItem::LoadFromBase64(text)->ToString(), root->ToString());
    // Tag 3, length 5 and five letters are seven bytes: three groups of four characters, the last
    // with two padding signs.
    EXPECT_EQ(MakeItem<KorJSONData>("hello")->SaveToBase64(), "AwVoZWxsbw==");
    EXPECT_EQ(KorJSONItem::LoadFromBase64("AwVo ZWxs\nbw==")->Value(), "hello");
}

TEST(KorJSONBase64, BadTextFails) {
    // In turn: one padding sign too few, a character outside the alphabet, a lone character that
    // holds only six bits, and padding before the end.
    for (const char* text : {"AwVoZWxsbw=", "Aw!o", "A===", "AwVo=ZWx"}) {
        EXPECT_THROW((void)KorJSONItem::LoadFromBase64(text), KorJSONException) << text;
    }
}

}  // namespace
