/*
 * Checks how a struct is mapped to JSON members through the tuple its JsonFields returns.
 * Serialize writes the members in tuple order; Deserialize fills an existing Record, so what a
 * field held before matters when its member cannot be used. The tests compare against the defaults
 * of Record, most of which are not zero, so that a field left alone can be told from one that was
 * reset.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/json/KorJSON.h"
#include "platform/scene/Layers.h"

namespace BindingTest {

using Korvel::Json::JsonField;
using Korvel::Utils::LayerMask;

enum class Mood { Calm, Angry };
// Stands in the namespace of Mood, so an unqualified call finds it by argument-dependent lookup
// through EnumNames<Mood>.
inline void DescribeEnum(Platform::EnumNames<Mood>& aNames) {
    aNames.Type("Mood").Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
}

struct Record {
    std::string title = "t";
    int count = 3;
    float speed = 1.5f;
    bool enabled = true;
    glm::vec2 offset{1, 2};
    glm::vec3 position{1, -2, 3};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec4 tint{1, 0, 0, 1};
    Mood mood = Mood::Angry;
    LayerMask layers{Platform::Layers::MaskOf(Platform::Layers::CURVE)};
    std::vector<float> weights{0.5f, 2};
    std::vector<int> steps{4, 5, 6};
    // Left out of JsonFields, so it must be neither written nor read.
    int unbound = 9;

    // A new field needs an entry here to be saved at all, and its place in the tuple is its place
    // in the text.
    static constexpr auto JsonFields() {
        return std::tuple{
            JsonField("title", &Record::title),       JsonField("count", &Record::count),
            JsonField("speed", &Record::speed),       JsonField("enabled", &Record::enabled),
            JsonField("offset", &Record::offset),     JsonField("position", &Record::position),
            JsonField("rotation", &Record::rotation), JsonField("tint", &Record::tint),
            JsonField("mood", &Record::mood),         JsonField("layers", &Record::layers),
            JsonField("weights", &Record::weights),   JsonField("steps", &Record::steps)};
    }
};

}  // namespace BindingTest

namespace {

using namespace Korvel::Json;
using BindingTest::Mood;
using BindingTest::Record;

TEST(KorJSONBinding, WritesMarkedFieldsInDeclarationOrder) {
    // Whole numbers are written bare and other numbers in quotes, so weight 2 is bare and 0.5 is
    // not. glm::quat takes w first while the text puts it last, so the identity is written as 0 0
    // 0 1.
    const auto data = KorJSON::Serialize(Record{});
    EXPECT_EQ(data->ToString(), R"({ "title": "t", "count": 3, "speed": "1.5", "enabled": "True", )"
                                R"("offset": "1 2", "position": "1 -2 3", "rotation": "0 0 0 1", )"
                                R"("tint": "FF0000FF", "mood": "Angry", "layers": [ "Curve" ], )"
                                R"("weights": [ "0.5", 2 ], "steps": [ 4, 5, 6 ] })");
}

TEST(KorJSONBinding, RoundTripThroughTextGivesTheRecordBack) {
    Record original;
    original.title = "a \"b\"";
    original.count = -12;
    original.speed = -0.25f;
    original.enabled = false;
    original.rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
    // The text holds eight bits a channel, so the channels are multiples of 1/255 to come back
    // exactly.
    original.tint = {0, 128 / 255.0f, 1, 64 / 255.0f};
    original.mood = Mood::Calm;
    original.layers.value |= Platform::Layers::MaskOf(Platform::Layers::DEFAULT);
    original.weights = {-1.5f};
    original.steps = {};

    Record read;
    // Differs from the 9 in original, so an unbound field that was copied or reset would show.
    read.unbound = 1;
    KorJSON::Deserialize(KorJSON::Parse(KorJSON::Serialize(original)->ToString()), read);
    EXPECT_EQ(read.title, original.title);
    EXPECT_EQ(read.count, original.count);
    EXPECT_EQ(read.speed, original.speed);
    EXPECT_EQ(read.enabled, original.enabled);
    EXPECT_EQ(read.rotation, original.rotation);
    EXPECT_EQ(read.tint, original.tint);
    EXPECT_EQ(read.mood, Mood::Calm);
    EXPECT_EQ(read.layers, original.layers);
    EXPECT_EQ(read.weights, original.weights);
    EXPECT_TRUE(read.steps.empty());
    EXPECT_EQ(read.unbound, 1);
}

TEST(KorJSONBinding, MissingMembersReadDefaultsAndAreAdded) {
    // Only count is present. A missing title, speed or list does not keep the default of Record
    // but reads as empty or zero, and the missing members are appended to data behind count in
    // tuple order.
    auto data = KorJSON::Parse(R"({"count": 7})");
    Record read;
    KorJSON::Deserialize(data, read);
    EXPECT_EQ(read.count, 7);
    EXPECT_EQ(read.title, "");
    EXPECT_EQ(read.speed, 0);
    EXPECT_FALSE(read.enabled);
    EXPECT_EQ(read.offset, glm::vec2(0));
    EXPECT_EQ(read.mood, Mood::Angry);  // empty text names no value: kept
    EXPECT_EQ(read.layers.value, 0u);
    EXPECT_TRUE(read.weights.empty());
    EXPECT_EQ(data->ToString(),
              R"({ "count": 7, "title": "", "speed": 0, "enabled": "False", "offset": "", )"
              R"("position": "", "rotation": "", "tint": "", "mood": "", "layers": [  ], )"
              R"("weights": [  ], "steps": [  ] })");
}

TEST(KorJSONBinding, UnknownEnumNameAndNonArrayKeepTheField) {
    Record read;
    // A member that is present but of the wrong kind leaves its field alone, whereas a missing
    // list empties it. Curve is a known layer name, but a bare string is no list.
    KorJSON::Deserialize(KorJSON::Parse(R"({"mood": "Sleepy", "layers": "Curve", "steps": 3})"),
                         read);
    EXPECT_EQ(read.mood, Mood::Angry);
    EXPECT_EQ(read.layers, Record{}.layers);
    EXPECT_EQ(read.steps, Record{}.steps);
}

TEST(KorJSONBinding, UnknownLayerNameSetsBit31) {
    Record read;
    KorJSON::Deserialize(KorJSON::Parse(R"({"layers": ["Nowhere", "Glass"]})"), read);
    // Each name adds its own bit, so the unknown one sets bit 31 without keeping Glass from being
    // read.
    EXPECT_EQ(read.layers.value, (1u << 31) | Platform::Layers::MaskOf(Platform::Layers::GLASS));
}

}  // namespace
