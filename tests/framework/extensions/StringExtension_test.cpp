/*
 * Checks the text helpers: turning identifiers into words, parsing hex colours and floats, and
 * splitting paths. Most tests walk a table and print the input on failure, so a broken row can be
 * found by its text. Malformed input is expected to give a fixed fallback value and not an error.
 */
#include <gtest/gtest.h>

#include "framework/extensions/StringExtension.h"

namespace {

using Korvel::Extensions::StringExtension;

TEST(StringExtension, Nicify) {
    // A space goes before each capital and each run of digits, an underscore becomes a space, and
    // the first character is capitalised. Spaces do not double, so a_B gives A B. In _private the
    // first character is the underscore, so the p stays small.
    const struct {
        const char* identifier;
        const char* words;
    } cases[] = {{"myVariableName2", "My Variable Name 2"},
                 {"snake_case", "Snake case"},
                 {"level12Done", "Level 12 Done"},
                 {"Already Spaced", "Already Spaced"},
                 {"_private", " private"},
                 {"HTTPCode", "H T T P Code"},
                 {"a_B", "A B"},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::Nicify(c.identifier), c.words) << c.identifier;
    }
}

TEST(StringExtension, HexToColor) {
    // Three or four digits are doubled, so 8 becomes 88, or 136. Six or more are read in pairs,
    // and the odd seventh digit is dropped. Too few digits give opaque black.
    const struct {
        const char* hex;
        glm::vec4 color;
    } cases[] = {{"#F80", {1, 136 / 255.0f, 0, 1}},
                 {"00FF0080", {0, 1, 0, 128 / 255.0f}},
                 {"#FF8800", {1, 136 / 255.0f, 0, 1}},
                 {"F808", {1, 136 / 255.0f, 0, 136 / 255.0f}},
                 {"#ff880", {1, 1, 136 / 255.0f, 1}},  // five digits: single digits R G B
                 {"#1234567", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}},
                 {"#zz", {0, 0, 0, 1}},
                 {"", {0, 0, 0, 1}}};
    for (const auto& c : cases) {
        const glm::vec4 color = StringExtension::HexToColor(c.hex);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(color[i], c.color[i]) << c.hex << " channel " << i;
        }
    }
    EXPECT_EQ(StringExtension::HexToInt('b'), 11);
    EXPECT_EQ(StringExtension::HexToInt('g'), 0);
}

TEST(StringExtension, EmptinessAndFloats) {
    // The cast makes the argument a const char*, so the null pointer case of that type is the one
    // tested.
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty("  "));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty("  ", true));
    EXPECT_EQ(StringExtension::ToFloat("", 7), 7);
    EXPECT_EQ(StringExtension::ToFloat("2.5", 7), 2.5f);
    EXPECT_EQ(StringExtension::ToFloat("1e2", 7), 100);
    // The default 7 stands in only for empty text. Text that does not parse as a whole gives 0.
    EXPECT_EQ(StringExtension::ToFloat("2,5", 7), 0);
}

TEST(StringExtension, Paths) {
    // Parent returns the whole path if there is no slash, and ignores a slash at the end. The name
    // loses only its last extension, so .hidden leaves nothing.
    const struct {
        const char* path;
        const char* parent;
        const char* name;
    } cases[] = {{"a/b/c.txt", "a/b", "c"},
                 {"a/b/", "a", ""},
                 {"dir\\file.tar.gz", "dir", "file.tar"},
                 {"plain", "plain", "plain"},
                 {"a\\b/c", "a\\b", "c"},
                 {".hidden", ".hidden", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::Parent(c.path), c.parent) << c.path;
        EXPECT_EQ(StringExtension::FileOrDirectoryName(c.path), c.name) << c.path;
    }
    // A forward slash wins even if a backslash follows: here index 3 is returned and not 5.
    // Backslashes count only when there is no forward slash.
    EXPECT_EQ(StringExtension::LastIndexOfAnySlash("a\\b/c\\d"), 3);
    EXPECT_EQ(StringExtension::LastIndexOfAnySlash("a\\b\\c"), 3);
    EXPECT_EQ(StringExtension::LastIndexOfAnySlash("abc"), -1);
}

}  // namespace
