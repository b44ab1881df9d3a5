/*
 * Checks keyed curves by evaluating them at chosen times, and checks their JSON form by reading,
 * writing and refusing it. The curve tests build keys as time, value, incoming slope and outgoing
 * slope, and compare results with numbers worked out by hand. The codec tests go through a small
 * described type, so the curve is read as a field and errors carry a path to the bad element. Keys
 * written without slopes get smoothed ones, which ties the codec tests to the smoothing rule
 * tested before them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/resources/ContentError.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/CurveCodec.h"

using namespace Platform;

namespace {

// Outside its keys a curve holds the nearest key's value, and an empty curve gives 0. Between two
// keys it is a cubic with the left key's outgoing and the right key's incoming slope. For the out
// slope case at 0.5 that is 0.5 × 1 + 0.125 × 2 = 0.75.
TEST(AnimationCurveTest, ValuesAtGivenTimes) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The middle key rises above the final value. At 0.8, halfway from 0.6 to 1 with flat slopes,
    // the result is the mean of 1.1 and 1, which is 1.05.
    const AnimationCurve overshoot{{0, 0, 0, 0}, {0.6f, 1.1f, 0, 0}, {1, 1, 0, 0}};
    // Hermite by hand: s = 0.5 gives h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125.
    const Case cases[] = {
        {"empty curve", AnimationCurve(), 0.5f, 0.0f},
        {"one key before", AnimationCurve{{0.5f, 3, 1, 1}}, -4.0f, 3.0f},
        {"one key after", AnimationCurve{{0.5f, 3, 1, 1}}, 9.0f, 3.0f},
        {"linear inside", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"linear before the first key", AnimationCurve::Linear(0, 0, 1, 1), -1.0f, 0.0f},
        {"linear after the last key", AnimationCurve::Linear(0, 0, 1, 1), 2.0f, 1.0f},
        {"linear falling", AnimationCurve::Linear(0, 1, 2, 0), 1.5f, 0.25f},
        {"ease in-out is a smoothstep", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out midway", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"out slope", AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}}, 0.5f, 0.75f},
        {"in slope", AnimationCurve{{0, 0, 0, 0}, {1, 1, 2, 0}}, 0.5f, 0.25f},
        // A segment twice as long scales the slope's share: 0.125 × 2 × 1.
        {"slope over a long segment", AnimationCurve{{0, 0, 0, 1}, {2, 0, 0, 0}}, 1.0f, 0.25f},
        {"exactly on an inner key", overshoot, 0.6f, 1.1f},
        {"overshoot between keys", overshoot, 0.8f, 1.05f},
        {"keys given out of order", AnimationCurve{{1, 1, 1, 1}, {0, 0, 1, 1}}, 0.5f, 0.5f},
        {"NaN reads as the start", AnimationCurve::Linear(0, 2, 1, 3),
         std::numeric_limits<float>::quiet_NaN(), 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
    }
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndSmoothTangentsLeaveEndsFlat) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // The key is added last but belongs in the middle, so it must land at index 1 and not at the
    // end.
    curve.AddKey({0.5f, 2, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);

    // The inner key's slope is the rise from 0 to 2 over a time of 1, so 2. The mean of the slopes
    // on its two sides, 1 and 3, gives the same number here. The end keys stay flat.
    const auto keys = AnimationCurve::SmoothTangents({{0, 0}, {0.5f, 0.5f}, {1, 2}});
    EXPECT_EQ(keys[0].outTangent, 0.0f);
    EXPECT_FLOAT_EQ(keys[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(keys[1].outTangent, 2.0f);
    EXPECT_EQ(keys[2].inTangent, 0.0f);
}

// Holds a single curve so that the codec runs the way it does for a component's field, and error
// paths begin with /curve.
struct Curved {
    AnimationCurve curve;
    static void Describe(TypeBuilder<Curved>& aType) {
        aType.Name("Curved").Field("curve", &Curved::curve);
    }
};

// Wraps the given JSON text as the value of the curve field and reads it through the type's
// description. A ContentError passes through to the caller, which the refusal test relies on.
AnimationCurve ReadCurve(const std::string& aJson) {
    ReadContext context("Test/Curved");
    Curved curved;
    DescriptionOf<Curved>().ReadFields(&curved, Json::parse(R"({"curve":)" + aJson + "}"),
                                       context);
    return curved.curve;
}

TEST(CurveCodecTest, ReadsKeysWithAndWithoutSlopes) {
    EXPECT_EQ(ReadCurve("[]"), AnimationCurve());
    // Both keys are ends, so smoothing leaves them flat, and two flat keys are what EaseInOut
    // builds.
    EXPECT_EQ(ReadCurve("[[0, 0], [1, 1]]"), AnimationCurve::EaseInOut(0, 0, 1, 1));
    EXPECT_EQ(ReadCurve("[[0, 0, 0, 2], [1, 1, 0, 0]]"),
              (AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}}));
    // A key written without slopes is smoothed even beside keys that give theirs.
    EXPECT_EQ(ReadCurve("[[0, 0, 0, 5], [0.5, 0.5], [1, 2, 7, 7]]"),
              (AnimationCurve{{0, 0, 0, 5}, {0.5f, 0.5f, 2, 2}, {1, 2, 7, 7}}));
}

TEST(CurveCodecTest, WritesEveryKeyWithItsSlopesAndReadsItBack) {
    const AnimationCurve curve{{0, 0, 0, 0.1f}, {0.6f, 1.1f, -0.5f, 0.25f}, {1, 1, 0, 0}};
    const Json written = FieldCodec<AnimationCurve>::Write(curve);
    // The numbers come out as short decimals such as 0.1 and 0.6. A float simply widened to double
    // would print a long tail of digits. The short form still has to read back to the same float,
    // which the next check proves.
    EXPECT_EQ(written.dump(), "[[0.0,0.0,0.0,0.1],[0.6,1.1,-0.5,0.25],[1.0,1.0,0.0,0.0]]");
    EXPECT_EQ(ReadCurve(written.dump()), curve);
}

TEST(CurveCodecTest, RefusesMalformedCurvesNamingThePlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Positions in the messages count from 0, so /curve/0/1 is the second number of the first key.
    // A bad key length is reported at the key, a bad number at the number itself, and a wrong
    // order at the later key.
    const Case cases[] = {
        {R"("smooth")",
         "Test/Curved: at /curve: expected a curve (a list of [time, value] or "
         "[time, value, inTangent, outTangent] keys), found the string \"smooth\""},
        {"[[0, 0], [1, 1, 0]]",
         "Test/Curved: at /curve/1: expected a key [time, value] or [time, value, inTangent, "
         "outTangent], found an array of 3"},
        {R"([[0, "a"]])", "Test/Curved: at /curve/0/1: expected a number, found the string \"a\""},
        {"[[0.5, 0], [0.25, 1]]",
         "Test/Curved: at /curve/1: the key's time 0.25 is earlier than the key before it: "
         "keys go in time order"},
    };
    for (const Case& c : cases) {
        try {
            (void)ReadCurve(c.json);
            // Reached when nothing was thrown. An exception of another type is not caught here and
            // fails the test on its own.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.json;
        }
    }
}

}  // namespace
