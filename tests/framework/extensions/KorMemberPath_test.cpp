/*
 * Checks that a dotted text path reads a value out of a component, through the fields that its
 * type describes. The fixture registers the component type and collects logged errors, so a test
 * can tell a silent failure from a reported one. Successful reads must leave that list empty, and
 * failed reads must give the default value of the requested type.
 */
#include <gtest/gtest.h>

#include "core/logger/A.h"
#include "framework/extensions/StringExtension.h"
#include "platform/resources/ComponentRegistry.h"
#include "support/CoreTest.h"

namespace MemberPathTest {

struct Limits {
    int low = 1;
    float high = 9.5f;
    // The quoted names are the ones a path uses, so renaming one here breaks paths such as
    // limits.low even if the C++ member keeps its name.
    static void Describe(Platform::TypeBuilder<Limits>& aType) {
        aType.Name("Limits").Field("low", &Limits::low).Field("high", &Limits::high);
    }
};

class Gauge : public Platform::Component {
public:
    std::string title = "speed";
    int ticks = 4;
    Limits limits;
    std::vector<int> marks{3, 6};
    static void Describe(Platform::TypeBuilder<Gauge>& aType) {
        aType.Name("MemberPathTest.Gauge")
            .Field("title", &Gauge::title)
            .Field("ticks", &Gauge::ticks)
            .Field("limits", &Gauge::limits)
            .Field("marks", &Gauge::marks);
    }
};

// It has no Describe of its own, so the path x on it has no field to find.
class Unlisted : public Platform::Component {};

}  // namespace MemberPathTest

namespace {

using Korvel::Core::A;
using Korvel::Extensions::StringExtension;
using MemberPathTest::Gauge;

class KorMemberPathTest : public TestSupport::CoreTest {
protected:
    void SetUp() override {
        Platform::ComponentRegistry::Instance().AddComponent<Gauge>();
        A::SetSink([this](A::LogKind aKind, std::string_view aText, A::Context) {
            // Other kinds of message are dropped, so the counts in the tests cover errors alone.
            if (aKind == A::LogKind::Error) {
                errors.emplace_back(aText);
            }
        });
    }

    std::vector<std::string> errors;
};

TEST_F(KorMemberPathTest, ReadsDescribedFieldsAndRecordMembers) {
    auto& gauge = world.Create("Gauge").AddComponent<Gauge>();
    gauge.ticks = 12;
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("ticks", &gauge), 12);
    EXPECT_EQ(StringExtension::EvalAsProperty<std::string>("title", &gauge), "speed");
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("limits.low", &gauge), 1);
    EXPECT_FLOAT_EQ(StringExtension::EvalAsProperty<float>("limits.high", &gauge), 9.5f);
    // A number in a path is an index from zero: marks holds 3 and 6, so marks.1 is 6.
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("marks.1", &gauge), 6);
    EXPECT_TRUE(errors.empty());
}

TEST_F(KorMemberPathTest, FailuresGiveTheDefaultAndLogWhenAsked) {
    auto& gauge = world.Create("Gauge").AddComponent<Gauge>();
    auto& unlisted = world.Create("Other").AddComponent<MemberPathTest::Unlisted>();
    // Without the third argument a failed read gives 0 and logs nothing, as the empty list below
    // confirms.
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("missing", &gauge), 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("limits.none", &gauge, true), 0);
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("title", &gauge, true), 0);  // not a number
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("x", &unlisted, true), 0);
    // With no object, the text before the last dot is taken as a type name, here Nowhere.Type, and
    // value is the member.
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("Nowhere.Type.value", nullptr, true), 0);
    // One error for each of the four calls that passed true. This must be an ASSERT because
    // errors[3] is read below.
    ASSERT_EQ(errors.size(), 4u);
    for (const auto& error : errors) {
        EXPECT_NE(error.find("EvalAsProperty error ("), std::string::npos) << error;
        EXPECT_NE(error.find("StringExtension"), std::string::npos) << error;
    }
    EXPECT_NE(
        errors[3].find("Type Nowhere.Type could not be found in any of the domain assemblies"),
        std::string::npos);
}

}  // namespace
