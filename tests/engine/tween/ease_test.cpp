/*
 * Checks ApplyEase in three ways: exact end values with progress clamped outside 0 to 1, single
 * points of known curves, and the range a curve covers on its way. The first and last walk all
 * values of the Ease enum, so a newly added curve is tested without a change here.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(std::string(EnumName(ease)));
        // Compared exactly, not nearly, so that a finished tween can land on its end value without
        // a rounding remainder.
        EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f) << "progress before the start holds the start";
        EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f) << "progress past the end holds the end";
    }
}

// The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, InCirc at 0.6 is 1
// - sqrt(1 - 0.36) = 0.2, and InBounce at 0.5 is 1 minus OutBounce at 0.5.
TEST(EaseTest, CurvesHaveTheirKnownShape) {
    struct Sample {
        Ease ease;
        float t;
        float expected;
    };
    const Sample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::string(EnumName(s.ease)) + " at " + std::to_string(s.t));
        EXPECT_NEAR(ApplyEase(s.ease, s.t), s.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticOvershootWhileTheOthersStayInRange) {
    // Samples 199 inner points. The limits begin at 0 and 1, so a curve that stays in range
    // returns just that pair.
    auto extremes = [](Ease ease) {
        float low = 0.0f;
        float high = 1.0f;
        for (int i = 1; i < 200; ++i) {
            const float v = ApplyEase(ease, static_cast<float>(i) / 200.0f);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        return std::pair{low, high};
    };
    for (Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(std::string(EnumName(ease)));
        const auto [low, high] = extremes(ease);
        const std::string_view name = EnumName(ease);
        // The enum name decides what is expected, so a new overshooting curve must end in one of
        // these suffixes.
        const bool overshoots = name.ends_with("Back") || name.ends_with("Elastic");
        // The margin of 1e-4 keeps rounding near 0 or 1 from counting as overshoot.
        EXPECT_EQ(low < -1e-4f || high > 1.0f + 1e-4f, overshoots);
    }
    EXPECT_LT(extremes(Ease::InBack).first, -0.05f) << "InBack pulls back before it goes";
    EXPECT_GT(extremes(Ease::OutBack).second, 1.05f) << "OutBack passes the end and returns";
}

}  // namespace
}  // namespace engine
