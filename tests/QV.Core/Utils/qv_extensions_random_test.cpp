/*
 * Checks the random pick, weighted pick, pop and shuffle helpers on vectors, deques and an ordered
 * map. Where the result must be repeatable, a test first seeds the engine's global generator
 * through InitState, since the helpers draw from that shared state. The table of weighted picks
 * instead passes a FakeRandom, so that each draw is an exact number. Shuffles are mostly judged by
 * what they keep, not by the order they give.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "QV.Core/Utils/qv_extensions_random.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"
#include "tests/QV.Core/Utils/fake_random.h"

namespace {

using namespace QV::Core::QVExtensions;
using Ints = std::vector<int>;

TEST(QVExtensionsPicks, UniformPicksCoverEveryElementAndGiveDefaultWhenEmpty) {
    engine::Random::InitState(1);
    EXPECT_EQ(PickRandom(Ints{}), 0);
    EXPECT_EQ(PickRandom(Ints{9}), 9);
    EXPECT_EQ(PickRandom(std::vector<engine::Vector3>{}), engine::Vector3());
    std::set<int> seen;
    // A given value is missed by all 200 draws with a chance of 0.75 to the power 200, so a
    // missing one means the pick cannot reach it.
    for (int i = 0; i < 200; ++i) seen.insert(SelectRandomElement(Ints{1, 2, 3, 4}));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));

    Ints list = {1, 2, 3};
    // The loop ends only if PopRandom shortens the list on each call. Sorting the results then
    // shows that each element came out exactly once.
    Ints popped;
    while (!list.empty()) popped.push_back(PopRandom(list));
    std::sort(popped.begin(), popped.end());
    EXPECT_EQ(popped, (Ints{1, 2, 3}));
    EXPECT_EQ(PopRandom(list), 0);
}

TEST(QVExtensionsPicks, ExceptPicksNeverGiveAnExcludedElement) {
    engine::Random::InitState(2);
    // Equal texts at two addresses: excluding &a must still leave &b, so pointers are compared and
    // not the strings behind them.
    std::string a = "same";
    std::string b = "same";
    const std::vector<std::string*> refs = {&a, &b};
    const engine::Color red{1, 0, 0, 1};
    // Red is in the list twice, so the exclusion has to drop both equal elements for white to be
    // the sole answer.
    const std::vector<engine::Color> colors = {red, engine::Color::White(), red};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(PickRandomExcept(refs, &a), &b);
        EXPECT_EQ(PickRandomExcept(colors, red), engine::Color::White());
        EXPECT_EQ(PickRandomExcept(Ints{1, 2, 3}, Ints{1, 3}), 2);
    }
    // With nothing left to pick, the result is the element type's default: 0 for int, null for a
    // pointer.
    EXPECT_EQ(PickRandomExcept(Ints{1, 2}, Ints{2, 1}), 0);
    EXPECT_EQ(PickRandomExcept(refs, std::vector<std::string*>{&b, &a}), nullptr);
}

TEST(QVExtensionsPicks, WeightedPickFollowsTheRunningTotalAndSkipsZeroWeights) {
    QV::Core::Testing::FakeRandom rng;
    const std::vector<std::string> items = {"a", "b", "c"};
    // The returned function holds its own copy of the weights, because the argument may be a
    // temporary that is gone when the pick runs. The item's letter gives the index, so "b" reads
    // weights[1].
    const auto weightOf = [](const std::vector<float>& weights) {
        return [weights](const std::string& item) { return weights[static_cast<std::size_t>(item[0] - 'a')]; };
    };
    // The picks fit a target of draw times total. For {1, 1, 2} the total is 4 and the running
    // totals are 1, 2 and 4: draw 0.5 gives 2.0, which still belongs to "b", while 0.51 gives 2.04
    // and moves on to "c". Draw 0 on {0, 0, 5} must pass over the zero weights, and all-zero
    // weights fall back to the first item.
    const struct {
        std::vector<float> weights;
        float draw;
        std::string picked;
    } cases[] = {
        {{0, 0, 5}, 0.0f, "c"}, {{0, 0, 5}, 0.99f, "c"}, {{0, 0, 0}, 0.5f, "a"},
        {{1, 1, 2}, 0.3f, "b"}, {{1, 1, 2}, 0.5f, "b"}, {{1, 1, 2}, 0.51f, "c"},
        {{1, 3, 0}, 1.0f, "b"},  // rounding left the total short: the last positive weight
    };
    for (const auto& c : cases) {
        rng.value = c.draw;
        EXPECT_EQ(PickRandom(items, weightOf(c.weights), &rng), c.picked) << c.draw;
    }
    EXPECT_EQ(PickRandom(std::vector<std::string>{}, weightOf({}), &rng), "");

    engine::Random::InitState(4);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(PickRandom(items, weightOf({0, 0, 5})), "c");
}

TEST(QVExtensionsShuffles, ShufflesKeepTheElementsAndTheEngineShuffleReplays) {
    const Ints original = {1, 2, 3, 4, 5, 6, 7, 8};
    Ints byClock = original;
    Shuffle(byClock);
    EXPECT_TRUE(std::is_permutation(byClock.begin(), byClock.end(), original.begin()));

    const auto engineShuffle = [&](std::uint64_t seed) {
        engine::Random::InitState(seed);
        Ints list = original;
        ShuffleList(list);
        return list;
    };
    EXPECT_EQ(engineShuffle(9), engineShuffle(9));
    // A shuffle may by chance return the order it was given, so this holds for the fixed seed and
    // not for any seed.
    EXPECT_NE(engineShuffle(9), original);

    const std::deque<int> queue(original.begin(), original.end());
    const std::deque<int> shuffled = Shuffle(queue);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), queue.begin(), queue.end()));

    QV::Core::QVOrderedMap<std::string, int> map;
    for (int i : original) map[std::to_string(i)] = i;
    int entries = 0;
    // Comparing key with value shows that a pair moves as a unit, and the count shows that none is
    // lost.
    for (const auto& [key, value] : Shuffle(map)) {
        EXPECT_EQ(key, std::to_string(value));
        ++entries;
    }
    EXPECT_EQ(entries, 8);
}

TEST(QVExtensionsShuffles, OneEngineSeedReplaysEveryGeneratorSeededFromIt) {
    const auto run = [](std::uint64_t seed) {
        engine::Random::InitState(seed);
        // Braced initializers run left to right, so the shared generator draws before the new one
        // is made, in the same order on each run.
        std::vector<double> draws = {SharedRng().NextDouble(), QV::Core::MicrosoftRNG().NextDouble()};
        for (int value : Shuffle(std::deque<int>{1, 2, 3, 4, 5, 6, 7, 8})) draws.push_back(value);
        return draws;
    };
    const auto first = run(5);
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}

TEST(QVExtensionsPicks, GetProbabilityReturnsOneOfTheWeights) {
    engine::Random::InitState(6);
    EXPECT_EQ(GetProbability(std::vector<float>{}), 0.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        // The answer is the chosen weight itself, 5, and not its index 2.
        EXPECT_EQ(GetProbability(std::vector<float>{0, 0, 5}), 5.0f);
        seen.insert(GetProbability(std::vector<float>{1, 2}));
    }
    EXPECT_EQ(seen, (std::set<float>{1, 2}));
}

}  // namespace
