/*
 * Checks the random draws of GenerationSettingsData: a whole loop count and two waiting times,
 * each taken from a pair of floats. The tests seed the engine's shared random generator first, so
 * their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/scripts/Data/generation_settings_data.h"

namespace MX::Scripts::Data {
namespace {

TEST(GenerationRangesTest, MechanicLoopsTruncateBothEndsAndIncludeThemInEitherOrder) {
    engine::Random::InitState(7);
    for (const engine::Vector2 range : {engine::Vector2(2.7f, 4.2f), engine::Vector2(4.2f, 2.7f)}) {
        GenerationSettingsData data;
        data.InternalMechanicsLoops = range;
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(data.DrawMechanicsLoops());
        // Comparing whole sets proves two things at once: no draw leaves 2 to 4, and both ends do
        // turn up. 2.7 truncates to 2 and 4.2 to 4, whichever comes first.
        EXPECT_EQ(seen, (std::set<int>{2, 3, 4})) << range.x << ", " << range.y;
    }
    GenerationSettingsData single;
    single.InternalMechanicsLoops = {3.0f, 3.9f};
    EXPECT_EQ(single.DrawMechanicsLoops(), 3);
}

TEST(GenerationRangesTest, SecondRangesStayBetweenTheirEndsWhenGivenBackwards) {
    engine::Random::InitState(11);
    GenerationSettingsData data;
    data.GenerationInterval = {2.0f, 1.0f};
    data.InternalGenerationAwait = {1.5f, 0.5f};
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 500; ++i) {
        const float interval = data.DrawGenerationInterval();
        const float await = data.DrawInternalGenerationAwait();
        ASSERT_GE(interval, 1.0f);
        ASSERT_LE(interval, 2.0f);
        ASSERT_GE(await, 0.5f);
        ASSERT_LE(await, 1.5f);
        lowest = std::min(lowest, interval);
        highest = std::max(highest, interval);
    }
    // A constant would pass the bounds above; these demand draws within 0.1 of both ends.
    EXPECT_LT(lowest, 1.1f);
    EXPECT_GT(highest, 1.9f);
}

}  // namespace
}  // namespace MX::Scripts::Data
