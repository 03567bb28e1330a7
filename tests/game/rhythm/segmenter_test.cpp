#include "game/rhythm/analysis/segmenter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace MX::Rhythm {
namespace {

constexpr int kFrames = 400;

// Averaged and smoothed energy curves set by hand, seen through an AnalysisData.
struct Curves {
    // Averaged energy: `start` up to the first point, then straight lines between the points, flat after.
    void Average(float start, const std::vector<std::pair<int, float>>& points) {
        int from = 0;
        float value = start;
        for (const auto& [to, target] : points) {
            for (int k = from; k <= to; ++k)
                average[static_cast<std::size_t>(k)] = value + (target - value) * static_cast<float>(k - from) /
                                                                   static_cast<float>(std::max(to - from, 1));
            from = to;
            value = target;
        }
        for (int k = from; k < kFrames; ++k) average[static_cast<std::size_t>(k)] = value;
    }
    // Smoothed energy: 0 with a step of `size` after frame `at` (several steps add up).
    void Step(int at, float size) {
        for (int k = at + 1; k < kFrames; ++k) smooth[static_cast<std::size_t>(k)] += size;
    }
    void Run(Segmenter& segmenter) const {
        for (int i = -5; i < kFrames; ++i) segmenter.DetectChanges(i);
    }

    std::string name = "all";
    std::vector<float> magnitude = std::vector<float>(kFrames);
    std::vector<float> flux = std::vector<float>(kFrames);
    std::vector<float> smooth = std::vector<float>(kFrames);
    std::vector<float> average = std::vector<float>(kFrames);
    std::map<int, Onset> onsets;
    AnalysisData data{name, magnitude, flux, smooth, average, onsets};
};

TEST(Segmenter, RisesAndFallsLargeEnoughAreRecordedAtTheirSteepestStep) {
    struct Case {
        const char* name;
        float start;
        std::vector<std::pair<int, float>> points;
        float stepSize;
        std::map<int, float> expected;
    };
    const std::vector<Case> cases = {
        {"flat", 10, {}, 0, {}},
        // sqrt(20^2 + 5^2) = 20.6 > 12, ending on a flat slope
        {"rise", 10, {{100, 10}, {150, 30}}, 2, {{120, 30.0f}}},
        // the same rise ending on a downturn needs more than 22; the fall after it is recorded at its start
        // (it has no falling step)
        {"rise into a fall", 10, {{100, 10}, {150, 30}, {200, 10}}, 2, {{150, -10.0f}}},
        {"rise too small", 10, {{100, 10}, {110, 15}}, 2, {}},
        // sqrt(20^2 + 5^2) > 15
        {"fall", 30, {{100, 30}, {150, 10}}, -2, {{120, -10.0f}}},
    };
    for (const Case& c : cases) {
        Curves curves;
        curves.Average(c.start, c.points);
        curves.Step(120, c.stepSize);
        Segmenter segmenter(curves.data);
        segmenter.Init();
        curves.Run(segmenter);
        std::map<int, float> found(segmenter.changes().begin(), segmenter.changes().end());
        ASSERT_EQ(found.size(), c.expected.size()) << c.name;
        for (const auto& [frame, value] : c.expected) {
            ASSERT_TRUE(found.contains(frame)) << c.name << " at " << frame;
            EXPECT_NEAR(found[frame], value, 1e-3) << c.name;
        }
    }
}

// A rise that never drops below the end slope (it touches 0.04 exactly) stays open across a whole fall,
// so the fall is recorded first although the rise's steepest step may lie before it or on it.
void RiseAroundAFall(Curves& curves) {
    curves.Average(-20, {{100, -20}, {140, 0}});
    curves.average[141] = 0.04f;  // slope exactly 0.04: neither ends the rise nor, next, counts as above it
    for (int k = 142; k <= 181; ++k)
        curves.average[static_cast<std::size_t>(k)] = 0.04f - 0.5f * static_cast<float>(k - 141);
    for (int k = 182; k < kFrames; ++k) {
        const float flat = curves.average[181];
        curves.average[static_cast<std::size_t>(k)] =
            k < 200 ? flat : flat + 0.5f * static_cast<float>(std::min(k, 260) - 200);
    }
}

TEST(Segmenter, ChangeListStaysAscendingWhenARiseEndsAfterAFallInsideIt) {
    Curves curves;
    RiseAroundAFall(curves);
    curves.Step(110, 5);   // steepest step of the rise
    curves.Step(150, -5);  // steepest step of the fall
    Segmenter segmenter(curves.data);
    segmenter.Init();
    curves.Run(segmenter);

    EXPECT_EQ(std::vector<int>(segmenter.changeIndices().begin(), segmenter.changeIndices().end()),
              (std::vector<int>{110, 150}));
    EXPECT_EQ(segmenter.NextChangeIndex(120), 150);
    EXPECT_EQ(segmenter.PrevChangeIndex(150), 110);
    EXPECT_TRUE(segmenter.IsChange(110));
    EXPECT_FALSE(segmenter.IsChange(111));
    EXPECT_NEAR(segmenter.NextChange(111), 19.96f, 1e-3);  // minus the averaged energy where the fall ends
    EXPECT_NEAR(segmenter.PrevChange(111), 10.04f, 1e-3);  // the averaged energy where the rise ends
}

TEST(Segmenter, TwoChangesAtOneFrameKeepOneEntryWithTheLaterValue) {
    Curves curves;
    RiseAroundAFall(curves);
    curves.Step(141, 5);  // the rise's steepest step, and the fall has none: it falls back to its start, 141
    Segmenter segmenter(curves.data);
    segmenter.Init();
    curves.Run(segmenter);

    EXPECT_EQ(std::vector<int>(segmenter.changeIndices().begin(), segmenter.changeIndices().end()),
              (std::vector<int>{141}));
    EXPECT_EQ(segmenter.changes().Count(), 1u);
    EXPECT_NEAR(segmenter.changes()[141], 10.04f, 1e-3);  // the rise ended later
}

TEST(Segmenter, WithoutChangesQueriesGiveZero) {
    Curves curves;
    Segmenter segmenter(curves.data);
    segmenter.Init();
    curves.Run(segmenter);
    EXPECT_FALSE(segmenter.IsChange(0));
    EXPECT_FALSE(segmenter.IsChange(200));
    EXPECT_EQ(segmenter.NextChange(10), 0.0f);
    EXPECT_EQ(segmenter.PrevChangeIndex(10), 0);

    segmenter.Init(std::map<int, float>{{30, 2.0f}, {5, -1.0f}});
    EXPECT_EQ(std::vector<int>(segmenter.changeIndices().begin(), segmenter.changeIndices().end()),
              (std::vector<int>{5, 30}));
    EXPECT_EQ(segmenter.NextChange(6), 2.0f);
}

}  // namespace
}  // namespace MX::Rhythm
