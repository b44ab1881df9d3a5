/*
 * Checks that random names come from the right lists, first on generators built from literal JSON
 * arrays, then through the loader that finds the lists by way of the NameData asset. Because draws
 * are random, a test gathers 300 of them into a set and compares that set with the entries
 * expected. The fixture sends the log to a recorder, so a test can demand silence for the shipped
 * lists or look for the name of a list that could not be read. Tests that need other assets move
 * the assets root to a folder of their own before they ask the loader for a generator.
 */
#include "template/ui/leaderboard/NameGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/json/KorJSON.h"
#include "framework/json/KorJSONArray.h"
#include "platform/resources/Resources.h"
#include "support/GameTest.h"
#include "support/Recorder.h"
#include "support/TempFolder.h"
#include "core/logger/A.h"
#include "template/game/NameData.h"
#include "template/ui/leaderboard/NameGeneratorLoader.h"

using namespace Tovrik;
using Korvel::Json::KorJSON;
using Korvel::Json::KorJSONArrayPtr;

namespace {

namespace fs = std::filesystem;

KorJSONArrayPtr List(const char* aJson) {
    return KorJSON::Parse(aJson)->AsArray();
}

/// Every value `aDraw` gives in 300 calls.
std::set<std::string> Drawn(const std::function<std::string()>& aDraw) {
    // With even draws from four entries, one given entry is missed by all 300 calls with a chance
    // of 0.75^300, about 3 in 10^38, so a missing entry means a wrong range and not bad luck.
    std::set<std::string> drawn;
    for (int i = 0; i < 300; ++i) {
        drawn.insert(aDraw());
    }
    return drawn;
}

/// The strings of "content.names" in a name list asset, read without the generator.
std::set<std::string> ListOf(const Platform::TextAsset* aAsset) {
    std::set<std::string> entries;
    const std::string_view bytes = aAsset->Bytes();
    // The cast only views the asset's characters as bytes for the binary reader; nothing is copied
    // or converted.
    const auto root = KorJSON::LoadFromAsStream(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    for (const auto& item : root->Query("content.names")->AsArray()->Elements()) {
        entries.insert(item->Value());
    }
    return entries;
}

class NameGeneratorTest : public TestSupport::GameTest {
protected:
    NameGeneratorTest() {
        Korvel::Core::A::stripHtmlTags = true;
        // The kind and the context are dropped, so a message of whatever kind makes the recorder
        // non-empty. The text arrives as a view and is copied into a string before it is kept.
        Korvel::Core::A::SetSink([this](Korvel::Core::A::LogKind, std::string_view aText,
                                        Korvel::Core::A::Context) { log.Add(std::string(aText)); });
    }
    TestSupport::Recorder log;
};

TEST_F(NameGeneratorTest, EachGetterDrawsEveryEntryOfItsOwnList) {
    // The lists have 4, 2, 1 and 3 entries and share none, so a getter that reads a neighbour's
    // list or stops one short gives a different set. The single "Hill" covers a range of one.
    const NameGenerator generator(List(R"(["Ann", "Bo", "Cy", "Dee"])"), List(R"(["Fay", "Gus"])"),
                                  List(R"(["Hill"])"), List(R"(["Oslo", "Lima", "Kyiv"])"));
    struct Case {
        const char* name;
        std::function<std::string()> draw;
        std::set<std::string> entries;
    };
    const Case cases[] = {
        {"names", [&] { return generator.GetName(); }, {"Ann", "Bo", "Cy", "Dee"}},
        {"firstNames", [&] { return generator.GetFirstName(); }, {"Fay", "Gus"}},
        {"middleNames", [&] { return generator.GetMiddleName(); }, {"Hill"}},
        {"places", [&] { return generator.GetPlace(); }, {"Oslo", "Lima", "Kyiv"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drawn(c.draw), c.entries) << c.name;  // both ends of the list included
    }
}

TEST_F(NameGeneratorTest, AnAbsentOrEmptyListGivesEmptyNames) {
    const NameGenerator absent(nullptr);
    // Null and "[]" are mixed in one generator, so each getter meets an empty or a null list here
    // and must give an empty string instead of drawing from a range of zero.
    const NameGenerator empty(List("[]"), List("[]"), nullptr, List("[]"));
    for (const NameGenerator* generator : {&absent, &empty}) {
        EXPECT_EQ(generator->GetName(), "");
        EXPECT_EQ(generator->GetFirstName(), "");
        EXPECT_EQ(generator->GetMiddleName(), "");
        EXPECT_EQ(generator->GetPlace(), "");
    }
}

TEST_F(NameGeneratorTest, TheLiteGeneratorUsesOnlyTheNamesAndTheFullOneEveryList) {
    const NameData* data = Platform::Resources::Load<NameData>(NameGeneratorLoader::NAME_DATA);
    ASSERT_NE(data, nullptr);

    // The lite generator has to be asked for first: once the full one exists GetLite returns it,
    // and the checks below for empty first, middle and place names would fail.
    const auto lite = NameGeneratorLoader::GetLite();
    EXPECT_EQ(NameGeneratorLoader::GetLite(), lite);  // built once
    const std::set<std::string> names = ListOf(data->names);
    // Only membership is checked, as 300 draws cannot cover a list of a thousand names or more.
    for (const std::string& name : Drawn([&] { return lite->GetName(); })) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    EXPECT_EQ(lite->GetFirstName(), "");
    EXPECT_EQ(lite->GetMiddleName(), "");
    EXPECT_EQ(lite->GetPlace(), "");

    const auto full = NameGeneratorLoader::GetFull();
    EXPECT_NE(full, lite);
    EXPECT_EQ(NameGeneratorLoader::GetFull(), full);
    EXPECT_EQ(NameGeneratorLoader::GetLite(), full);  // a full one serves as the lite one
    struct Case {
        const Platform::TextAsset* asset;
        std::function<std::string()> draw;
    };
    const Case cases[] = {{data->names, [&] { return full->GetName(); }},
                          {data->firstNames, [&] { return full->GetFirstName(); }},
                          {data->middleNames, [&] { return full->GetMiddleName(); }},
                          {data->places, [&] { return full->GetPlace(); }}};
    for (const Case& c : cases) {
        const std::set<std::string> entries = ListOf(c.asset);
        for (const std::string& drawn : Drawn(c.draw)) {
            EXPECT_TRUE(entries.count(drawn)) << c.asset->ResourceName() << ": " << drawn;
        }
    }
    // Both loads and all draws must have passed without a single message, which shows that the
    // shipped lists were read without a report.
    EXPECT_TRUE(log.Empty()) << log.Joined();
}

TEST_F(NameGeneratorTest, ListsThatCannotBeReadAreReportedByNameAndTakenAsEmpty) {
    const TestSupport::TempFolder assets;
    const fs::path lists = assets.Path() / "resources" / "Tovrik" / "Lists";
    fs::create_directories(lists);
    // The unnamed stream closes at the end of its statement, so the file is complete on disk
    // before the loader reads it. The four fields cover a readable list, a truncated one, one
    // without "content.names" and a null reference.
    std::ofstream(assets.Path() / "resources" / "Tovrik" / "NameData.json")
        << R"({"type": "NameData", "fields": {"names": "Tovrik/Lists/good",
              "firstNames": "Tovrik/Lists/cut", "middleNames": "Tovrik/Lists/noNames",
              "places": null}})";
    std::vector<std::uint8_t> good;
    KorJSON::Parse(R"({"content": {"names": ["Kai", "Lu"]}})")->SaveToStream(good);
    std::ofstream(lists / "good.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    std::ofstream(lists / "cut.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), 5);  // ends inside the document
    std::vector<std::uint8_t> other;
    KorJSON::Parse(R"({"content": {"people": ["Kai"]}})")->SaveToStream(other);
    std::ofstream(lists / "noNames.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(other.data()), static_cast<std::streamsize>(other.size()));
    // The root must move before GetFull, which reads the lists from whatever root is set at that
    // time.
    Platform::Resources::SetAssetsRoot(assets.Path());

    const auto full = NameGeneratorLoader::GetFull();
    EXPECT_EQ(Drawn([&] { return full->GetName(); }), (std::set<std::string>{"Kai", "Lu"}));
    EXPECT_EQ(full->GetFirstName(), "");
    EXPECT_EQ(full->GetMiddleName(), "");
    EXPECT_EQ(full->GetPlace(), "");
    const std::string reported = log.Joined();
    // The two unreadable files are reported by asset path, while the null reference has no path
    // and is reported by its field name, "places".
    for (const char* named : {"Tovrik/Lists/cut", "Tovrik/Lists/noNames", "places"}) {
        EXPECT_NE(reported.find(named), std::string::npos) << named << " in: " << reported;
    }
    EXPECT_EQ(reported.find("Tovrik/Lists/good"), std::string::npos) << reported;
}

TEST_F(NameGeneratorTest, WithoutTheNameDataEveryNameIsEmpty) {
    // The folder stays empty, so there is no NameData.json at all. The loader must still return
    // generators, since both results are dereferenced at once.
    const TestSupport::TempFolder assets;
    Platform::Resources::SetAssetsRoot(assets.Path());
    EXPECT_EQ(NameGeneratorLoader::GetLite()->GetName(), "");
    EXPECT_EQ(NameGeneratorLoader::GetFull()->GetPlace(), "");
}

}  // namespace
