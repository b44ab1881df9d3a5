/*
 * Compares easing functions with hand-computed values, then checks rules that hold for each listed
 * ease. Evaluate maps a time from 0 to 1 onto progress, which may leave that range on the way, as
 * the back and elastic curves do. The remaining test covers the conversion between an ease and its
 * name. Two of the tests loop over one shared list of eases.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace Platform;

namespace {

// The list is kept by hand. A new ease has to be added here, or the loops below will not check it.
constexpr Ease ALL[] = {
    Ease::Linear,     Ease::InSine,       Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,    Ease::OutQuart,     Ease::InOutQuart, Ease::InCirc,    Ease::OutCirc,
    Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,    Ease::InOutBack, Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
};

TEST(EaseTest, ValuesAtGivenTimes) {
    // Some values follow from others. OutBounce at 0.5 is 0.765625, so InBounce there is 1 -
    // 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that, 0.1171875. InBack at 0.5 is
    // negative because the curve first pulls back below its start.
    struct Case {
        Ease ease;
        float time;
        float expected;
    };
    // Reference values worked out by hand from the textbook curves.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},           {Ease::InSine, 0.5f, 0.292893f},
        {Ease::OutSine, 0.5f, 0.707107f},       {Ease::InOutSine, 0.25f, 0.146447f},
        {Ease::InOutSine, 0.5f, 0.5f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},         {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InCirc, 0.5f, 0.133975f},        {Ease::OutCirc, 0.5f, 0.866025f},
        {Ease::InOutCirc, 0.25f, 0.066987f},    {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},      {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},    {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},       {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},     {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.time), c.expected, 1e-5f)
            << EaseName(c.ease) << " at " << c.time;
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (Ease ease : ALL) {
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << EaseName(ease);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << EaseName(ease);
        // Times outside the range must give exactly the end's result, so these two checks allow no
        // tolerance, while the ends themselves may carry a small rounding error.
        EXPECT_EQ(Evaluate(ease, -3.0f), Evaluate(ease, 0.0f)) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, 7.0f), Evaluate(ease, 1.0f)) << EaseName(ease);
    }
}

TEST(EaseTest, NamesReadBack) {
    for (Ease ease : ALL) {
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
    // The lookup is case-sensitive, and an unknown name gives an empty optional, not the default
    // ease.
    EXPECT_FALSE(EaseFromName("outquad").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
