/*
 * Checks how the fields of a struct travel to and from a key-value store. Settings lists its
 * stored members in PrefsFields as pairs of key and member pointer; Serialize writes an entry for
 * each pair, and Deserialize reads the entries back, leaving a field alone when its entry is
 * absent. The store is reached through static calls, so the tests can read and write entries
 * directly and pin down the text form of each type. One test also saves to a folder and reopens
 * it.
 */
#include "framework/prefs/KorPrefs.h"

#include <gtest/gtest.h>

#include "platform/store/Store.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace PrefsTest {

using Korvel::Prefs::PrefsKey;

enum class Quality { Low, High };
// The quality field is stored under these names, so Quality::High becomes the text High and not a
// number.
inline void DescribeEnum(Platform::EnumNames<Quality>& aNames) {
    aNames.Type("Quality").Value("Low", Quality::Low).Value("High", Quality::High);
}

struct Settings {
    std::string name = "player";
    int coins = 10;
    float volume = 0.5f;
    bool enableSounds = true;
    glm::vec2 offset{1, 2};
    glm::vec3 position{1, 2, 3};
    // The constructor takes w first, so this is the identity; the stored text puts w last and
    // reads 0 0 0 1.
    glm::quat rotation{1, 0, 0, 0};
    glm::vec4 tint{1, 0, 0, 0.5f};
    Quality quality = Quality::High;
    std::vector<float> weights{0.5f, 1.5f};
    std::vector<int> steps{1, 2};
    std::vector<std::string> tags{"a", "b"};
    int notStored = 7;

    // A member is stored only if it is listed here, and its key is the name of its entry in the
    // store. notStored is left out to show that.
    static constexpr auto PrefsFields() {
        return std::tuple{PrefsKey("name", &Settings::name),
                          PrefsKey("coins", &Settings::coins),
                          PrefsKey("volume", &Settings::volume),
                          PrefsKey("enableSounds", &Settings::enableSounds),
                          PrefsKey("offset", &Settings::offset),
                          PrefsKey("position", &Settings::position),
                          PrefsKey("rotation", &Settings::rotation),
                          PrefsKey("tint", &Settings::tint),
                          PrefsKey("quality", &Settings::quality),
                          PrefsKey("weights", &Settings::weights),
                          PrefsKey("steps", &Settings::steps),
                          PrefsKey("tags", &Settings::tags)};
    }
};

}  // namespace PrefsTest

namespace {

using Korvel::Prefs::KorPrefs;
using Platform::Store;
using PrefsTest::Quality;
using PrefsTest::Settings;

class KorPrefsTest : public TestSupport::WorldTest {};

TEST_F(KorPrefsTest, EmptyStoreLeavesEveryFieldAsItWas) {
    Settings settings;
    // 99 differs from the default of 10, so the check tells an untouched field from one that was
    // reset.
    settings.coins = 99;
    KorPrefs::Deserialize(settings);
    EXPECT_EQ(settings.coins, 99);
    EXPECT_EQ(settings.name, "player");
    EXPECT_EQ(settings.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(settings.tint, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(settings.quality, Quality::High);
    EXPECT_EQ(settings.weights, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(settings.tags, (std::vector<std::string>{"a", "b"}));
}

TEST_F(KorPrefsTest, WritesOneEntryPerFieldInItsEncoding) {
    Settings settings;
    // Each colour channel becomes two hex digits: 1 is FF, 128/255 is 80 and 0 is 00, giving
    // FF8000. The alpha of 0.25 leaves no trace in the text.
    settings.tint = {1, 128 / 255.0f, 0, 0.25f};
    KorPrefs::Serialize(settings);
    EXPECT_EQ(Store::GetString("name"), "player");
    EXPECT_EQ(Store::GetInt("coins"), 10);
    EXPECT_EQ(Store::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Store::GetInt("enableSounds"), 1);
    EXPECT_EQ(Store::GetString("offset"), "1 2");
    EXPECT_EQ(Store::GetString("rotation"), "0 0 0 1");
    EXPECT_EQ(Store::GetString("tint"), "FF8000");
    EXPECT_EQ(Store::GetString("quality"), "High");
    EXPECT_EQ(Store::GetString("weights"), "0.5 1.5");
    EXPECT_EQ(Store::GetString("steps"), "1 2");
    EXPECT_EQ(Store::GetString("tags"), "a|b");
    EXPECT_FALSE(Store::HasKey("notStored"));
}

TEST_F(KorPrefsTest, RoundTripThroughAFlushedStore) {
    TestSupport::TempFolder folder;
    ASSERT_TRUE(Store::Open(folder.Path()));
    Settings written;
    written.name = "ana";
    written.coins = -3;
    written.enableSounds = false;
    written.position = {0.00001f, -2.5f, 1e7f};
    written.rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
    // Channels are stored in 8 bits, so multiples of 1/255 such as these are needed for an exact
    // comparison after the round trip.
    written.tint = {0, 1, 128 / 255.0f, 1};
    written.quality = Quality::Low;
    // An empty list must come back empty. Taken for an absent entry, it would leave the default
    // weights 0.5 and 1.5 in place.
    written.weights = {};
    written.steps = {-1};
    written.tags = {"x y"};
    KorPrefs::Serialize(written);
    ASSERT_TRUE(Store::Save());
    // Closing and opening the store again makes the values come from what was saved and not from
    // what was still held in memory.
    Store::Close();
    ASSERT_TRUE(Store::Open(folder.Path()));
    Settings read;
    // Neither the default 0.5 nor the written 1, so the check below can tell where the alpha came
    // from.
    read.tint.a = 0.25f;
    KorPrefs::Deserialize(read);
    Store::Close();
    EXPECT_EQ(read.name, "ana");
    EXPECT_EQ(read.coins, -3);
    EXPECT_FALSE(read.enableSounds);
    EXPECT_EQ(read.position, written.position);  // small floats are written without exponent
    EXPECT_EQ(read.rotation, written.rotation);
    EXPECT_EQ(glm::vec3(read.tint), glm::vec3(written.tint));
    EXPECT_EQ(read.tint.a, 0.25f);  // alpha is not stored: the field keeps its own
    EXPECT_EQ(read.quality, Quality::Low);
    EXPECT_TRUE(read.weights.empty());
    EXPECT_EQ(read.steps, std::vector<int>{-1});
    EXPECT_EQ(read.tags, std::vector<std::string>{"x y"});
}

TEST_F(KorPrefsTest, ReadingRulesForStoredTexts) {
    // The stored number need not be 1: 5 reads as true, and -1 further down as false.
    Store::SetInt("enableSounds", 5);
    // A comma is read as a decimal point and spaces separate the numbers, so this is 1.5, 2 and 3.
    Store::SetString("position", "1,5 2 3");
    Store::SetString("offset", "1E-05 4");
    // A quaternion needs four numbers. With three, the field ends as the identity, which is also
    // its default.
    Store::SetString("rotation", "1 2 3");
    // An item that is not a number becomes 0 and keeps its place, so the list still has three
    // elements.
    Store::SetString("steps", "3 x 7");
    Store::SetString("weights", "1 nope");
    // No value has this name, so the field keeps High.
    Store::SetString("quality", "Ultra");
    // Reading accepts a leading # and eight digits, although writing gives neither. The last pair,
    // 80, sets alpha to 128/255.
    Store::SetString("tint", "#00FF0080");
    Settings settings;
    KorPrefs::Deserialize(settings);
    EXPECT_TRUE(settings.enableSounds);
    EXPECT_EQ(settings.position, glm::vec3(1.5f, 2, 3));
    EXPECT_EQ(settings.offset, glm::vec2(0, 4));  // exponents are not read
    EXPECT_EQ(settings.rotation, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(settings.steps, (std::vector<int>{3, 0, 7}));
    EXPECT_EQ(settings.weights, (std::vector<float>{1, 0}));
    EXPECT_EQ(settings.quality, Quality::High);
    EXPECT_EQ(settings.tint, glm::vec4(0, 1, 0, 128 / 255.0f));
    Store::SetInt("enableSounds", -1);
    KorPrefs::Deserialize(settings);
    EXPECT_FALSE(settings.enableSounds);
}

TEST_F(KorPrefsTest, VectorConversionsArePublic) {
    EXPECT_EQ(KorPrefs::Vec3ToStr({1, -0.5f, 2}), "1 -0.5 2");
    // One number is too few for two components, and the result is the zero vector, not (3, 0).
    EXPECT_EQ(KorPrefs::StrToVec2("3"), glm::vec2(0));
    EXPECT_EQ(KorPrefs::QuatToStr(KorPrefs::StrToQuat("0 0 1 0")), "0 0 1 0");
    EXPECT_EQ(KorPrefs::ParseFloat(" 2,25 "), 2.25f);
    // The $ is passed over while the minus sign before it still counts.
    EXPECT_EQ(KorPrefs::ParseDouble("-$3"), -3.0);
}

}  // namespace
