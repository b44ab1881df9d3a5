// The parser takes JSON text in its usual order on a path of its own and hands every
// other character to the step-by-step machine; both must give the same tree or the same
// error for any text, so each text here is read both ways and compared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "framework/json/KorJSON.h"
#include "framework/json/KorJSONParser.h"

namespace {

using namespace Korvel::Json;
namespace fs = std::filesystem;

// The compact text of the tree, or the error; generated keys are random, so they are
// masked.
std::string Outcome(KorJSONItemPtr (*aParse)(std::string_view), const std::string& aText) {
    static const std::regex guid(
        "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    try {
        const auto root = aParse(aText);
        if (root.get() == nullptr) {
            return "none";
        }
        return std::regex_replace(root->ToString(), guid, "GUID");
    } catch (const KorJSONException& error) {
        return std::string("error: ") + error.what();
    }
}

void ExpectSameOutcome(const std::string& aText) {
    EXPECT_EQ(Outcome(Detail::ParseText, aText), Outcome(Detail::ParseTextStepByStep, aText))
        << "text: " << aText;
}

// Texts where the usual order breaks off at every kind of place.
const char* const UNUSUAL_TEXTS[] = {
    R"({"a": 1, "b": [true, false, null], "c": {"d": -1.5e+3}})",
    "{\n\t\"a\" :\r\n [ 1 ,2 ] ,\n \"b\":\"x\"\n}\n",
    R"({"a" "b": 1, "c": "d" "e", "f": 1"g"2})",
    R"([1 2, "a"x"b", 3.4.5, -+7])",
    R"({"a": 1\2, \"b": 3, "c"\: 4})",
    R"({"a": # 1, ; "b": 2 })",
    R"({ " a ": 1, " b ": [2] , " c ": {} })",
    R"({1, 2, "x", {}, []})",
    R"({"a":: 1, "b": , "c": 2,, })",
    R"([[[]]], [1], {"a": 2}])",
    R"([1]] )",
    R"({"a": "b)",
    R"(["a\)",
    R"(["\u00e9\ud83d\ude00\n", "\"", "x\\"])",
    "[\"caf\xC3\xA9\", \xC3\xA9 1]",
    "{\"a\": 1}{\"b\": 2}",
    "  12  ",
    "\"x\" [1]",
    "[1, 2",
    "{\"a\": [1, {\"b\": \"",
};

TEST(KorJSONParseOrder, HandWrittenTextsReadTheSameBothWays) {
    for (const char* text : UNUSUAL_TEXTS) {
        ExpectSameOutcome(text);
    }
}

TEST(KorJSONParseOrder, FuzzSeedsAndRegressionsReadTheSameBothWays) {
    for (const char* folder : {"corpus/parse", "regressions/parse"}) {
        for (const auto& entry :
             fs::directory_iterator(fs::path(KORVEL_SOURCE_DIR) / "fuzz" / folder)) {
            std::ifstream file(entry.path(), std::ios::binary);
            ExpectSameOutcome(std::string(std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()));
        }
    }
}

// Every prefix of a seed, and the seed with any one character replaced by one that
// matters to the machine, so that the usual order is left at every position.
TEST(KorJSONParseOrder, EveryCutAndReplacementOfASeedReadsTheSameBothWays) {
    const std::string seed =
        R"({"id": 12, "name": "it\"em\n", "score": -3.25, "ok": true, "tags": ["a", "b"],)"
        R"( "pos": {"x": 1, "z": [1, 2]}, " k ": {}})";
    const std::string replacements = "\"{}[]:,\\ \n1a.-#";
    for (std::size_t at = 0; at <= seed.size(); ++at) {
        ExpectSameOutcome(seed.substr(0, at));
        if (at == seed.size()) {
            break;
        }
        for (char c : replacements) {
            std::string text = seed;
            text[at] = c;
            ExpectSameOutcome(text);
        }
    }
}

}  // namespace
