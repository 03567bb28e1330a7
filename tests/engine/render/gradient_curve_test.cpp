/*
 * Checks how curves and gradients are evaluated between, at and beyond their keys, what they give
 * without keys, and how a curve is read from JSON. Curve keys are written time first, whereas
 * gradient keys put the colour or alpha first and the time second.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/animation_curve.h"
#include "engine/render/gradient.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, StraightLinesBetweenKeysAndFlatPastTheEnds) {
    const AnimationCurve curve{{1.0f, 0.4f}, {0.0f, 0.9f}, {0.5f, 0.9f}};  // given out of order
    // At 0.75, halfway between the keys at 0.5 and 1, the value is (0.9 + 0.4) / 2 = 0.65.
    const std::pair<float, float> samples[] = {{-1, 0.9f}, {0, 0.9f}, {0.25f, 0.9f}, {0.75f, 0.65f}, {1, 0.4f}, {3, 0.4f}};
    for (const auto& [time, value] : samples) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve::Constant(2.0f).Evaluate(-7.0f), 2.0f);
    // Two keys at one time make a jump, with no slope between them to divide by zero.
    const AnimationCurve step{{0.5f, 1.0f}, {0.5f, 3.0f}};
    EXPECT_EQ(step.Evaluate(0.49f), 1.0f);
    EXPECT_EQ(step.Evaluate(0.51f), 3.0f);
}

TEST(AnimationCurveTest, ReadsItsKeysFromJson) {
    AnimationCurve curve = AnimationCurve::Constant(5.0f);
    // A field left out reads as 0, and the keys are sorted by time.
    from_json(nlohmann::ordered_json::parse(R"({"keys": [{"time": 1, "value": 2}, {"time": 0}]})"), curve);
    EXPECT_EQ(curve.Keys(), (std::vector<CurveKey>{{0, 0}, {1, 2}}));
    // Reading replaces the old keys even when the JSON names none.
    from_json(nlohmann::ordered_json::parse("{}"), curve);
    EXPECT_TRUE(curve.Keys().empty());
}

TEST(GradientTest, ColourAndAlphaKeysBlendApart) {
    const Gradient gradient({{{1, 0, 0}, 0.0f}, {{0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}});
    const Color middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.5f);
    EXPECT_FLOAT_EQ(middle.a, 1.0f);
    // Alpha stays 1 up to 0.5 and then falls to 0 at 1, so it is 0.5 halfway down, whatever the
    // colour keys do.
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).a, 0.5f);
    EXPECT_EQ(gradient.Evaluate(-1.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(gradient.Evaluate(2.0f), Color(0, 0, 1, 0));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    EXPECT_EQ(Gradient({}, {}).Evaluate(0.3f), Color::White()) << "no keys: opaque white";
    const Gradient colourAlphaIgnored({{{0, 1, 0, 0.2f}, 0.5f}}, {{0.25f, 0.5f}});
    EXPECT_EQ(colourAlphaIgnored.Evaluate(0.0f), Color(0, 1, 0, 0.25f));
}

}  // namespace
}  // namespace engine
