/*
 * Checks the name lists from both ends: the shipped binary assets must match their text sources,
 * and the tool that turns text into assets must reproduce the shipped bytes, keep order and refuse
 * bad input. The fixture loads the assets through the game's resources, while the tool's tests
 * work on files, mostly in temporary folders. Text goes through ReadNameList to a vector of
 * entries and from there through NameListBytes to a binary JSON document, and the tests look at
 * each of these stages.
 */
#include "tools/namedata/NameLists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "framework/json/KorJSON.h"
#include "framework/json/KorJSONBinary.h"
#include "platform/base/FileRead.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/PlatformTypes.h"
#include "platform/resources/Resources.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "template/game/GameTypes.h"
#include "template/game/NameData.h"

namespace {

namespace fs = std::filesystem;
using namespace Korvel::Json;

const fs::path LISTS = KORVEL_NAME_LISTS;

// The span only views the text, so the text has to outlive it.
std::span<const std::uint8_t> BytesOf(std::string_view aText) {
    return {reinterpret_cast<const std::uint8_t*>(aText.data()), aText.size()};
}

void WriteText(const fs::path& aFile, std::string_view aText) {
    std::ofstream(aFile, std::ios::binary) << aText;
}

class ShippedNameData : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        // The types are registered before the load, since the asset is a NameData that the
        // registry has to know by its type name.
        Platform::RegisterPlatformTypes(Platform::ComponentRegistry::Instance());
        RegisterGameDataTypes(Platform::ComponentRegistry::Instance());
        data = Platform::Resources::Load<NameData>("Tovrik/NameData");
        ASSERT_NE(data, nullptr);
    }

    /// The shipped text asset of a list, by its name.
    [[nodiscard]] const Platform::TextAsset* Asset(std::string_view aList) const {
        // The assets stand in the order of LIST_NAMES, as the loop below pairs them by index. A
        // change in the order of the names needs the same change here, or a list is compared with
        // another list's source.
        const Platform::TextAsset* const assets[] = {data->names, data->firstNames,
                                                     data->middleNames, data->places};
        for (std::size_t i = 0; i < NameLists::LIST_NAMES.size(); ++i) {
            if (NameLists::LIST_NAMES[i] == aList) {
                return assets[i];
            }
        }
        return nullptr;
    }

    NameData* data = nullptr;
};

TEST_F(ShippedNameData, EachListReadsBackAsItsTextSource) {
    // Gathers the entries of all lists without repeats, so a name found in two lists counts once
    // towards the 2000 required at the end.
    std::set<std::string> everyEntry;
    for (const std::string_view list : NameLists::LIST_NAMES) {
        SCOPED_TRACE(list);
        const auto source = NameLists::ReadNameList(LISTS / (std::string(list) + ".txt"));
        ASSERT_TRUE(source.Ok()) << source.Error();
        const Platform::TextAsset* asset = Asset(list);
        ASSERT_NE(asset, nullptr);

        // The whole asset is one document: {"content": {"names": [...]}}.
        KorJSONBinaryReader reader(BytesOf(asset->Bytes()));
        const KorJSONItemPtr root = reader.Read();
        // Reading one document must use up the asset, so stray bytes after it are caught even
        // though the document itself parses.
        EXPECT_TRUE(reader.AtEnd());
        ASSERT_TRUE(root->QueryCheck("content.names"));
        const KorJSONArrayPtr names = root->Query("content.names")->AsArray();
        ASSERT_NE(names.get(), nullptr);

        std::vector<std::string> shipped;
        std::set<std::string> distinct;
        for (const KorJSONItemPtr& item : names->Elements()) {
            // An entry that is neither an array nor an object is a plain value, the only kind
            // whose text is compared with the source.
            ASSERT_EQ(item->AsArray().get(), nullptr);
            ASSERT_EQ(item->AsObject().get(), nullptr);
            shipped.emplace_back(item->Value());
            EXPECT_FALSE(shipped.back().empty());
            // The insert reports false for an entry already in the set, which names the repeated
            // one; the vector beside it keeps the order for the comparison with the source.
            EXPECT_TRUE(distinct.insert(shipped.back()).second) << "twice: " << shipped.back();
        }
        EXPECT_EQ(shipped, *source);
        everyEntry.insert(shipped.begin(), shipped.end());
        // Regenerating from the text source gives the shipped bytes.
        EXPECT_EQ(NameLists::NameListBytes(*source),
                  std::vector<std::uint8_t>(asset->Bytes().begin(), asset->Bytes().end()));
    }
    EXPECT_GE(everyEntry.size(), 2000U);
}

TEST_F(ShippedNameData, NamesAloneHoldAtLeastOneEntryPerBoardRow) {
    // The board has 1,000 rows drawn from `names` only.
    const KorJSONItemPtr root = KorJSON::LoadFromAsStream(BytesOf(Asset("names")->Bytes()));
    EXPECT_GE(root->Query("content.names")->NumChildren(), 1000);
}

TEST(NameListsTool, WritesTheShippedBytes) {
    const TestSupport::TempFolder out;
    const auto written = NameLists::WriteNameLists(LISTS, out.Path());
    ASSERT_TRUE(written.Ok()) << written.Error();
    const fs::path shipped = KORVEL_SHIPPED_NAME_LISTS;
    for (const std::string_view list : NameLists::LIST_NAMES) {
        SCOPED_TRACE(list);
        const std::string file = std::string(list) + ".bytes";
        const Platform::FileRead regenerated = Platform::ReadWholeFile(out.Path() / file, 1 << 24);
        const Platform::FileRead expected = Platform::ReadWholeFile(shipped / file, 1 << 24);
        ASSERT_TRUE(regenerated.Ok()) << regenerated.problem;
        ASSERT_TRUE(expected.Ok()) << expected.problem;
        // A plain boolean check keeps a mismatch from printing both files in full; the message
        // says how to bring them back in step.
        EXPECT_TRUE(regenerated.bytes == expected.bytes) << "regenerate with korvel-namedata";
    }
}

TEST(NameListsTool, SkipsCommentsAndBlankLinesAndKeepsTheOrder) {
    const TestSupport::TempFolder folder;
    // Of the nine lines six are entries: the comment, the blank line and the lone "#" go, and
    // "Zoë" loses the carriage return of its Windows line ending.
    WriteText(folder.Path() / "ok.txt", "# comment\n\nZoë\r\nKai_7\n12\nTrue\n1.5\nAnn Lee\n#\n");
    const auto read = NameLists::ReadNameList(folder.Path() / "ok.txt");
    ASSERT_TRUE(read.Ok()) << read.Error();
    const std::vector<std::string> expected = {"Zoë", "Kai_7", "12", "True", "1.5", "Ann Lee"};
    EXPECT_EQ(*read, expected);
    // Entries that look like numbers or booleans come back as the same text.
    const KorJSONItemPtr root = KorJSON::LoadFromAsStream(NameLists::NameListBytes(*read));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The index is part of the query path, so "content.names.2" must give "12". This checks
        // the position of each entry together with its text.
        EXPECT_EQ(root->Query("content.names." + std::to_string(i))->Value(), expected[i]);
    }
}

TEST(NameListsTool, RefusesABadListNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Lines are counted from 1 and the first bad one is named. A tab stands for control
    // characters, \xC3 is a lead byte with no continuation before the line ends, and \xC0\xAF is
    // an overlong form that UTF-8 forbids. A file with comments alone is refused just like an
    // empty one.
    const Case cases[] = {
        {"Ann\nBob\nAnn\n", "list.txt: line 3: `Ann` is already on line 1"},
        {"Ann\n Bob\n", "list.txt: line 2: ` Bob` has leading or trailing blanks"},
        {"Ann\nBob \n", "list.txt: line 2: `Bob ` has leading or trailing blanks"},
        {"Ann\n   \n", "list.txt: line 2: a line of only blanks"},
        {"Ann\nBo\tb\n", "list.txt: line 2: not UTF-8 text without control characters"},
        {"Ann\nB\xC3\n", "list.txt: line 2: not UTF-8"},
        {"Ann\n\xC0\xAF\n", "list.txt: line 2: not UTF-8"},
        {"# only a comment\n\n", "list.txt: no entries"},
        {"", "list.txt: no entries"},
    };
    const TestSupport::TempFolder folder;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        WriteText(folder.Path() / "list.txt", test.text);
        const auto read = NameLists::ReadNameList(folder.Path() / "list.txt");
        EXPECT_FALSE(read.Ok());
        // Only a part of the message is looked for, so the text around it may differ.
        EXPECT_NE(read.Error().find(test.problem), std::string::npos) << read.Error();
    }
    const auto missing = NameLists::ReadNameList(folder.Path() / "none.txt");
    EXPECT_NE(missing.Error().find("none.txt: the file does not exist"), std::string::npos)
        << missing.Error();
}

TEST(NameListsTool, ABadListWritesNothing) {
    const TestSupport::TempFolder lists;
    const TestSupport::TempFolder out;
    // Each list starts out valid, so the repeated place written afterwards is the one reason for
    // the refusal.
    for (const std::string_view list : NameLists::LIST_NAMES) {
        WriteText(lists.Path() / (std::string(list) + ".txt"), "Ann\nBob\n");
    }
    WriteText(lists.Path() / "places.txt", "Lima\nLima\n");
    // An earlier output file with known content shows whether the tool overwrote it before it
    // found the bad list.
    WriteText(out.Path() / "names.bytes", "old");

    const auto written = NameLists::WriteNameLists(lists.Path(), out.Path());
    EXPECT_NE(written.Error().find("places.txt: line 2: `Lima` is already on line 1"),
              std::string::npos)
        << written.Error();
    // The lists ahead of places are valid, yet names.bytes keeps its old text and firstNames.bytes
    // is not created, so all lists must be read before the first one is written.
    EXPECT_EQ(Platform::ReadWholeFile(out.Path() / "names.bytes", 100).bytes, "old");
    EXPECT_FALSE(fs::exists(out.Path() / "firstNames.bytes"));
}

}  // namespace
