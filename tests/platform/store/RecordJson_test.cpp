/*
 * Checks the conversion between described records and JSON text. Each record type lists its
 * members in Describe, and the same list drives writing and reading. Writing follows the order of
 * that list, while reading changes just the members present in the text. A failed read reports its
 * reason and leaves the record as it was.
 */
#include "platform/store/RecordJson.h"

#include <gtest/gtest.h>

#include <string>

using namespace Platform;

namespace {

struct SavedRecord {
    int levelNumber = 0;
    static void Describe(TypeBuilder<SavedRecord>& aType) {
        // The name given here, not the C++ type's, is the one that appears in read errors.
        aType.Name("SavedData").Field("levelNumber", &SavedRecord::levelNumber);
    }
};

struct Mixed {
    std::string name = "ball";
    // 0.1f widened to a double is about 0.100000001, so the expected output of 0.1 requires
    // writing the short form of the float.
    float volume = 0.1f;
    bool enabled = true;
    int zeta = 1;
    std::vector<int> levels{1, 2};
    static void Describe(TypeBuilder<Mixed>& aType) {
        // Field order is output order: zeta comes before levels, so sorting the members by name
        // would fail the test.
        aType.Name("Mixed")
            .Field("name", &Mixed::name)
            .Field("volume", &Mixed::volume)
            .Field("enabled", &Mixed::enabled)
            .Field("zeta", &Mixed::zeta)
            .Field("levels", &Mixed::levels);
    }
};

TEST(RecordJsonTest, WritesCompactJsonInDeclarationOrder) {
    EXPECT_EQ(RecordJson::ToJson(SavedRecord{12}), R"({"levelNumber":12})");
    EXPECT_EQ(RecordJson::ToJson(Mixed{}),
              R"({"name":"ball","volume":0.1,"enabled":true,"zeta":1,"levels":[1,2]})");
}

TEST(RecordJsonTest, ReadingSetsPresentMembersAndLeavesTheOthers) {
    Mixed record;
    // 5 is not the default, so finding it afterwards shows that absent members are kept and not
    // reset.
    record.zeta = 5;
    ASSERT_TRUE(RecordJson::FromJson(R"({"volume":0.5,"unknown":[1],"name":"x"})", record));
    EXPECT_EQ(record.name, "x");
    EXPECT_EQ(record.volume, 0.5f);
    EXPECT_EQ(record.zeta, 5);
    EXPECT_TRUE(record.enabled);

    SavedRecord saved;
    ASSERT_TRUE(RecordJson::FromJson(RecordJson::ToJson(SavedRecord{3}), saved));
    EXPECT_EQ(saved.levelNumber, 3);
}

TEST(RecordJsonTest, TextThatIsNotARecordFailsAndChangesNothing) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // The reasons come in stages: text that does not parse, JSON that is no object, then a member
    // of the wrong type, reported with its path. 1e999 is beyond the range of a double and already
    // fails at the first stage.
    const Case cases[] = {
        {"", "not valid JSON"},
        {R"({"levelNumber":1e999})", "not valid JSON"},
        // A damaged save nested past any record, with a member after the nest.
        {R"({"zeta":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"b":0})",
         "not valid JSON"},
        {"{\"levelNumber\":", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {"7", "not a JSON object"},
        {R"({"levelNumber":"three"})",
         "record SavedData: at /levelNumber: expected a whole number, "
         "found the string \"three\""},
    };
    for (const Case& c : cases) {
        // 4 is neither the default 0 nor a value in the texts, so a reset or a partial write would
        // both show.
        SavedRecord record{4};
        const Platform::Result<void> read = RecordJson::FromJson(c.text, record);
        EXPECT_FALSE(read) << c.text.substr(0, 40);
        EXPECT_EQ(read.Error(), c.reason);
        EXPECT_EQ(record.levelNumber, 4) << c.text.substr(0, 40);
    }
    Mixed mixed;
    // name is valid and comes before the bad zeta, so a reader that stored members as it went
    // would have changed it already.
    EXPECT_FALSE(RecordJson::FromJson(R"({"name":"changed","zeta":1.5})", mixed));
    EXPECT_EQ(mixed.name, "ball");  // never half-read
}

}  // namespace
