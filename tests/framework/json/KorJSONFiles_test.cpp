/*
 * Saves and loads whole trees through files and through Platform::Resources, in text and in binary
 * form. The fixture gives each test a folder of its own under the temporary folder and clears it
 * before and after. The file loaders report a missing path, or one that is not a file, with
 * KorJSONException, whereas the binary resource loader gives null for a name it cannot find.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "framework/json/KorJSON.h"
#include "platform/resources/Resources.h"

namespace {

using namespace Korvel::Json;
namespace fs = std::filesystem;

class KorJSONFiles : public ::testing::Test {
protected:
    // Removes what an earlier run may have left but does not create the folder; tests that write
    // files directly create it themselves.
    void SetUp() override {
        _folder =
            fs::temp_directory_path() /
            ("korvel_json_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Nothing creates sub beforehand, so saving to such a path also checks that missing parent
    // folders are made.
    std::string PathOf(const char* aName) const { return (_folder / "sub" / aName).string(); }

    fs::path _folder;
};

TEST_F(KorJSONFiles, TextFileIsIndentedWithLineEndAndReadsBack) {
    const auto root = KorJSON::Parse(R"({"a": [1, 2], "b": "x"})");
    const std::string path = PathOf("doc.json");
    root->SaveToFileAsText(path);
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(text, root->Export() + "\n");
    EXPECT_EQ(KorJSON::LoadFromFileAsText(path)->ToString(), root->ToString());
}

TEST_F(KorJSONFiles, LineEndsAreDroppedEvenInsideQuotes) {
    fs::create_directories(_folder);
    const std::string path = (_folder / "lines.json").string();
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded. Both CR and LF go, which joins the quoted a and b into ab.
    std::ofstream(path, std::ios::binary) << "[\"a\r\nb\",\n1\r\n]";
    EXPECT_EQ(KorJSONItem::LoadFromFileAsText(path)->ToString(), R"([ "ab", 1 ])");
}

TEST_F(KorJSONFiles, MissingTextFileFailsWithItsName) {
    const std::string path = PathOf("none.json");
    try {
        (void)KorJSON::LoadFromFileAsText(path);
        FAIL() << "no error";
    } catch (const KorJSONException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "KorJSONItem LoadFromTextFile: File `" + path + "` not found.");
    }
}

TEST_F(KorJSONFiles, WhatIsNoFileFailsWithTheLibrarysOwnException) {
    fs::create_directories(_folder / "folder");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here: a
    // loader that opened the path before checking its kind would hang the test.
    ASSERT_EQ(::mkfifo((_folder / "fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        KorJSONItemPtr (*load)(const std::string&);
        std::string message;
    };
    const std::string folder = (_folder / "folder").string();
    const std::string fifo = (_folder / "fifo").string();
    const Case cases[] = {
        {folder, &KorJSON::LoadFromFileAsText,
         "KorJSONItem LoadFromTextFile: `" + folder + "` is not a file."},
        {folder, &KorJSON::LoadFromFileAsStream,
         "KorJSONItem LoadFromStreamFile: `" + folder + "` is not a file."},
        // Refused at once rather than waiting for a writer.
        {fifo, &KorJSON::LoadFromFileAsText,
         "KorJSONItem LoadFromTextFile: `" + fifo + "` is not a file."},
    };
    for (const Case& c : cases) {
        try {
            (void)c.load(c.path);
            // ADD_FAILURE records the failure and goes on to the next case, where FAIL would leave
            // the test.
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const KorJSONException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(KorJSONFiles, StreamFileRoundTrip) {
    const auto root = KorJSON::Parse(R"({"content": {"names": ["Ann", "Bob"]}})");
    const std::string path = PathOf("names.bytes");
    root->SaveToFileAsStream(path);
    EXPECT_EQ(KorJSON::LoadFromFileAsStream(path)->ToString(), root->ToString());
    EXPECT_THROW((void)KorJSON::LoadFromFileAsStream(PathOf("none.bytes")), KorJSONException);
}

}  // namespace

namespace {

TEST(KorJSONResources, NameListsLoadFromTheirBinaryResource) {
    const fs::path root = fs::temp_directory_path() / "korvel_json_resources";
    fs::remove_all(root);
    fs::create_directories(root / "resources" / "Tovrik");
    const auto names = KorJSON::Parse(R"({"content": {"names": ["Ann", "Bob"]}})");
    names->SaveToFileAsStream((root / "resources" / "Tovrik" / "NameData.bytes").string());
    std::ofstream(root / "resources" / "Tovrik" / "Text.bytes") << R"({"a": [1]})";
    // These static calls act on state shared by the whole process, so it is reset before the root
    // is set and again before the folder is deleted.
    Platform::Resources::Reset();
    Platform::Resources::SetAssetsRoot(root);
    // The name is relative to the resources folder and leaves out the .bytes extension.
    const auto loaded = KorJSON::LoadFromResourcesAsStream("Tovrik/NameData");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Query("content.names.1")->Value(), "Bob");
    // This file has the same extension but holds JSON text: the method called decides the format,
    // not the file name.
    EXPECT_EQ(KorJSON::LoadFromResourcesAsText("Tovrik/Text")->ToString(), "{ \"a\": [ 1 ] }");
    EXPECT_EQ(KorJSON::LoadFromResourcesAsStream("Tovrik/Missing").get(), nullptr);
    Platform::Resources::Reset();
    fs::remove_all(root);
}

}  // namespace
