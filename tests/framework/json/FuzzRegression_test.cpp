// Inputs the fuzz targets once failed on (fuzz/regressions/), replayed with the targets'
// own checks: the reader fails only with its messages, and a tree read back from its
// binary form gives the same text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/json/KorJSON.h"

namespace {

using namespace Korvel::Json;
namespace fs = std::filesystem;

// Binary mode keeps the bytes of an input as they were found. A folder that cannot be opened makes
// directory_iterator throw, which fails the test.
std::vector<std::string> Inputs(const char* aTarget) {
    std::vector<std::string> inputs;
    const fs::path folder = fs::path(KORVEL_SOURCE_DIR) / "fuzz" / "regressions" / aTarget;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return inputs;
}

// Compares text rather than bytes, so the check does not depend on which tags the writer picks.
// ASSERT_NE in a helper returns from the helper only; the caller goes on to its next input.
void ExpectBinaryRoundTrip(const KorJSONItemPtr& aRoot) {
    std::vector<std::uint8_t> bytes;
    aRoot->SaveToStream(bytes);
    const auto back = KorJSON::LoadFromAsStream(bytes);
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(back->ToString(), aRoot->ToString());
}

TEST(FuzzRegression, ParseInputs) {
    const auto inputs = Inputs("parse");
    // With no inputs the loop below would pass without checking anything.
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) {
        try {
            // Parse may give null without throwing; such an input is accepted and has nothing to
            // compare.
            if (const auto root = KorJSON::Parse(input); root.get() != nullptr) {
                (void)root->Export();
                ExpectBinaryRoundTrip(root);
            }
        } catch (const KorJSONException&) {
        }
    }
}

TEST(FuzzRegression, BinaryInputs) {
    const auto inputs = Inputs("binary");
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) {
        try {
            const auto root = KorJSON::LoadFromAsStream(
                {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
            // Unlike Parse above, this load has to give a tree or throw KorJSONException; another
            // exception type escapes the catch and fails the test.
            ASSERT_NE(root.get(), nullptr);
            ExpectBinaryRoundTrip(root);
        } catch (const KorJSONException&) {
        }
    }
}

}  // namespace
