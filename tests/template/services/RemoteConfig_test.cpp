/*
 * Checks how RemoteConfig finds items, picks their values and chooses A/B decisions, using a
 * component built in a test world. Most tests first call Make, which builds a small item list in
 * code, or MakeServices, which loads the shipped one; a test without an instance pins the empty
 * answers. Values are then changed through an overrides file, read before the component exists, or
 * through SetDebugKey afterwards, and read back with the static getters. Logged counts the
 * recorded lines holding a text, so the wording of the messages is part of what is tested.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "ServicesFixture.h"
#include "platform/resources/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/RemoteSettings.h"
#include "template/services/Decision.h"
#include "template/services/RemoteConfig.h"

namespace {

using Tovrik::ConfigId;
using Tovrik::RemoteConfig;
using Kind = RemoteConfig::Kind;

/// An A/B test of the test's own, with decisions "A" and "B".
enum class Experiment { Layout = 0, Absent = 1 };
// The text given here ties an enumerator to a configuration item: Layout matches the item "Layout"
// that Make adds, while Absent matches none and so drives the not-found path.
void DescribeEnum(Platform::EnumNames<Experiment>& aNames) {
    aNames.Type("Experiment")
        .Value("Layout", Experiment::Layout)
        .Value("Absent", Experiment::Absent);
}

class RemoteConfigTest : public ServicesTest::ServicesFixture {
protected:
    /// The shipped items plus the test's A/B test "Layout" (default "A"), created after
    /// the overrides file (if any) was read.
    RemoteConfig& Make(const std::string& aOverrides = {}) {
        if (!aOverrides.empty()) {
            const auto file = folder.Path() / Platform::RemoteSettings::FILE_NAME;
            // The stream is a temporary, so it is flushed and closed at the end of this statement;
            // with a named stream the text could still sit in its buffer when Load reads the file.
            std::ofstream(file) << aOverrides;
            Platform::RemoteSettings::Load(file, false);
        }
        Platform::SceneObject& object = world.Create("Config");
        // The object stays inactive while it is put together, so the decisions and the item list
        // are already in place when SetActive(true) turns it on.
        object.SetActive(false);
        decisionA = &world.Create("A", &object.Transform()).AddComponent<Tovrik::DecisionA>();
        decisionB = &world.Create("B", &object.Transform()).AddComponent<Tovrik::DecisionB>();
        RemoteConfig& config = object.AddComponent<RemoteConfig>();
        // The last field maps keys to decision components. Only "Layout" has them, and its default
        // "A" is also the key of its first decision, which the fallback test relies on.
        config.configs = {
            {Kind::Config, "InterDebrief", "after", "", false, false, {}},
            {Kind::Config, "InterSetup", "1/20", "", false, false, {}},
            {Kind::Config, "InterFromLvl", "3", "", false, false, {}},
            {Kind::ABTest, "Layout", "A", "", false, false, {{"A", decisionA}, {"B", decisionB}}},
        };
        object.SetActive(true);
        return config;
    }
    void SetValue(ConfigId aId, std::string aValue) {
        // Goes through the debug key, so the item's default value stays as Make wrote it and later
        // calls simply replace the key.
        RemoteConfig::SetDebugKey(aId, std::move(aValue));
    }

    // Both stay null until Make runs. Tests compare them by address with what GetDecision returns.
    Tovrik::Decision* decisionA = nullptr;
    Tovrik::Decision* decisionB = nullptr;
};

TEST_F(RemoteConfigTest, TheShippedItemsGiveTheirAuthoredValues) {
    MakeServices();
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::InterDebrief), "after");
    std::array<int, 2> setup{1, 20};
    RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', setup);
    EXPECT_EQ(setup, (std::array<int, 2>{1, 20}));
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl), 3);
    EXPECT_EQ(Logged("warning"), 0);
    EXPECT_EQ(Logged("Can't find"), 0);
}

TEST_F(RemoteConfigTest, TheListFormsKeepTheCallersFallbackOnAWrongPartCount) {
    Make();
    struct Case {
        const char* value;
        std::array<int, 2> expected;
        bool warns;
    };
    // The number of parts is judged first: "45" has one and "1/2/3" has three, so the array of two
    // is left alone with a warning. When the count fits, each part is parsed separately and a part
    // that is no number keeps its own slot: "3/x" gives {3, 20}. "/" splits into two empty parts,
    // so both fallbacks stay and nothing is warned about.
    const Case cases[] = {
        {"0/30", {0, 30}, false}, {"45", {1, 20}, true}, {"3/x", {3, 20}, false},
        {"1/2/3", {1, 20}, true}, {"/", {1, 20}, false},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case because the warning is expected exactly once or not at
        // all, and earlier cases would add to the count.
        log.Clear();
        SetValue(ConfigId::InterSetup, c.value);
        std::array<int, 2> read{1, 20};
        RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', read);
        EXPECT_EQ(read, c.expected) << c.value;
        EXPECT_EQ(Logged("Length of config values is not equals to server version! (value=" +
                         std::string(c.value) + ")"),
                  c.warns ? 1 : 0)
            << c.value;
    }
    // The text form takes parts as they are, so "x" comes through here. Three parts fill an array
    // of three, but leave an array of two untouched rather than filling it with the first two.
    SetValue(ConfigId::InterSetup, "on/off/x");
    std::array<std::string, 3> texts{"a", "b", "c"};
    RemoteConfig::GetConfig(ConfigId::InterSetup, '/', texts);
    EXPECT_EQ(texts, (std::array<std::string, 3>{"on", "off", "x"}));
    std::array<std::string, 2> kept{"a", "b"};
    RemoteConfig::GetConfig(ConfigId::InterSetup, '/', kept);
    EXPECT_EQ(kept, (std::array<std::string, 2>{"a", "b"}));
}

TEST_F(RemoteConfigTest, AnIntegerThatDoesNotParseIsMinusOne) {
    Make();
    // Blanks around a number are accepted, while a fraction, an empty text and a number too large
    // for a 32-bit int all give -1. A caller therefore can't tell a failed parse from a real value
    // of -1.
    const std::pair<const char*, int> cases[] = {
        {"3", 3}, {"-2", -2}, {" 7 ", 7}, {"x", -1}, {"", -1}, {"2.5", -1}, {"99999999999", -1},
    };
    for (const auto& [value, expected] : cases) {
        SetValue(ConfigId::InterFromLvl, value);
        EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl), expected) << value;
    }
}

TEST_F(RemoteConfigTest, AnOverrideWinsOverTheDefaultForKeyAndValue) {
    // One override is JSON text and the other a JSON number; the 5 must still come back through
    // the integer getter.
    Make(R"({"InterDebrief": "before", "InterFromLvl": 5})");
    EXPECT_EQ(RemoteConfig::GetKey(ConfigId::InterDebrief), "before");
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::InterDebrief), "before");
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl), 5);
    // The override sits beside the default and doesn't replace it, so "after" is still there to
    // fall back on.
    EXPECT_EQ(RemoteConfig::GetConfigItem(ConfigId::InterDebrief).defaultValue, "after");
    EXPECT_EQ(Logged("Set debug key `before` for `InterDebrief` test."), 1);
}

TEST_F(RemoteConfigTest, TheDecisionIsChosenByKeyFallingBackToTheDefaultKey) {
    Make(R"({"Layout": "B"})");
    EXPECT_EQ(RemoteConfig::GetDecision(Experiment::Layout), decisionB);
    EXPECT_EQ(Logged("Select decision `B` by debug key."), 1);
    // The keys come back in the order of the item's decision list, whichever one is selected.
    EXPECT_EQ(RemoteConfig::GetKeys(Experiment::Layout), (std::vector<std::string>{"A", "B"}));
    RemoteConfig::GetDecision(Experiment::Layout)->Execute();
    EXPECT_EQ(Logged("Test decision B."), 1);

    // "C" replaces the "B" from the overrides file. As no decision has that key, the choice goes
    // to the default "A", not back to the "B" selected before.
    RemoteConfig::SetDebugKey(Experiment::Layout, "C");
    EXPECT_EQ(RemoteConfig::GetDecision(Experiment::Layout), decisionA);
    EXPECT_EQ(Logged("Can't find `C` decision! Try to select default decision."), 1);
    EXPECT_EQ(Logged("Selected default `A` decision."), 1);
}

TEST_F(RemoteConfigTest, KindMismatchesWarnWithTheKindName) {
    Make();
    // The two mismatches differ in their result: asking an A/B test for its value warns but still
    // returns the key "A", whereas asking a plain value for a decision warns and returns null.
    EXPECT_EQ(RemoteConfig::GetConfig(Experiment::Layout), "A");
    EXPECT_EQ(Logged("Requesting `Layout` as config value but it's a `ABTest` value."), 1);
    EXPECT_EQ(RemoteConfig::GetDecision(ConfigId::InterDebrief), nullptr);
    EXPECT_EQ(Logged("Requesting `InterDebrief` as ABTest value but it's a `Config` value."), 1);
}

TEST_F(RemoteConfigTest, AMissingItemIsAnErrorAndAnEmptyItem) {
    Make();
    const RemoteConfig::ConfigItem& item = RemoteConfig::GetConfigItem(Experiment::Absent);
    EXPECT_EQ(Logged("Can't find `Absent` test! (-1)"), 1);
    // The empty item still carries the kind ABTest, so a missing item shows in its empty name and
    // not in its kind.
    EXPECT_EQ(item.kind, Kind::ABTest);
    EXPECT_TRUE(item.name.empty());
    EXPECT_TRUE(item.defaultValue.empty());
    EXPECT_TRUE(item.decisions.empty());
    EXPECT_EQ(RemoteConfig::GetDecision(Experiment::Absent), nullptr);
}

TEST_F(RemoteConfigTest, BeforeAnInstanceEverythingIsEmptyAndCurrentAsserts) {
    EXPECT_FALSE(RemoteConfig::IsInitialized());
    EXPECT_EQ(RemoteConfig::Current(), nullptr);
    // The counts are read before the getters below run, so they cover only the calls above. Those
    // getters then answer with an empty string, an empty list and null instead of failing.
    EXPECT_EQ(Logged("[RemoteConfig]"), 1);
    EXPECT_EQ(Logged("Not initialized yet!"), 1);
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::InterDebrief), "");
    EXPECT_TRUE(RemoteConfig::GetKeys(Experiment::Layout).empty());
    EXPECT_EQ(RemoteConfig::GetDecision(Experiment::Layout), nullptr);
}

TEST_F(RemoteConfigTest, AnUnknownOverrideNameIsWarnedAboutOnce) {
    // The name is misspelt on purpose so that it matches no item.
    Make(R"({"InterDebreif": "before"})");
    world.Step();
    Platform::SceneObject& again = world.Create("Again");
    again.AddComponent<RemoteConfig>();  // a later instance reads the same overrides
    EXPECT_EQ(Logged("`InterDebreif`, which is no configuration item"), 1);
    // The newer instance becomes the current one although the first still exists in the world.
    EXPECT_EQ(RemoteConfig::Current(), again.Get<RemoteConfig>());
}

TEST_F(RemoteConfigTest, TheUpdateNotificationReachesSubscribersOnceAfterStart) {
    RemoteConfig& config = Make();
    // Subscribe binds a member function to an object, which is why a small struct counts the calls
    // here and a lambda serves only for OnConfigUpdate.
    struct Counter {
        int calls = 0;
        void Handler() { ++calls; }
    } subscriber;
    config.EventConfigUpdate.Subscribe<&Counter::Handler>(subscriber);
    int callbacks = 0;
    RemoteConfig::OnConfigUpdate([&callbacks] { ++callbacks; });
    EXPECT_EQ(subscriber.calls, 0);
    // Ten frames and still one call: the notification comes from the frame loop after Make has
    // returned, which leaves time to subscribe, and isn't repeated on later frames.
    world.Step(10);
    EXPECT_EQ(subscriber.calls, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Logged("Configuration received"), 1);

    // The one-shot callback was cleared: only a new one hears a later raise.
    config.RemoteConfigUpdatedHandler();
    EXPECT_EQ(subscriber.calls, 2);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
