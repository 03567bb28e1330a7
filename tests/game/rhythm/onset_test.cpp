/*
 * Checks that onsets compare by strength, with each other and with plain numbers, and that a
 * read-only dictionary shows later changes to the map it wraps.
 */
#include "game/rhythm/analysis/onset.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "game/rhythm/analysis/read_only_dictionary.h"

namespace MX::Rhythm {
namespace {

TEST(Onset, ComparesByStrengthAndAMissingOneIsWeakerThanAnything) {
    const std::optional<Onset> weak = Onset{10, 3.5f, 0};
    const std::optional<Onset> strong = Onset{20, 8.0f, 2};
    const std::optional<Onset> missing;

    EXPECT_TRUE(weak < strong);
    EXPECT_TRUE(strong > weak);
    EXPECT_TRUE(*weak > 3.0f);
    EXPECT_TRUE(*weak < 4.0f);
    EXPECT_TRUE(2.0f < *weak);

    EXPECT_TRUE(missing < weak);
    EXPECT_FALSE(missing > weak);
    EXPECT_FALSE(weak < missing);
    // An empty optional is below even a negative number, so a threshold test on a missing onset is
    // false without a has_value() check.
    EXPECT_TRUE(missing < -100.0f);
    EXPECT_FALSE(missing > -100.0f);
    EXPECT_FALSE(missing > 0.0f);

    EXPECT_FLOAT_EQ(static_cast<float>(strong.value_or(Onset{})), 8.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(missing.value_or(Onset{})), 0.0f);
}

TEST(ReadOnlyDictionary, IsALiveViewOfItsMap) {
    std::map<int, float> changes;
    const ReadOnlyDictionary<int, float> view(changes);
    EXPECT_EQ(view.Count(), 0u);
    // The map is filled after the view was made, so the checks below fail if the view holds a
    // copy.
    changes[4] = 1.5f;
    changes[2] = -1.0f;
    EXPECT_EQ(view.Count(), 2u);
    EXPECT_TRUE(view.Contains(4));
    EXPECT_FLOAT_EQ(view[2], -1.0f);
    EXPECT_EQ(view.TryGetValue(3), std::nullopt);
    EXPECT_EQ(view.begin()->first, 2);  // ascending keys
    // Unlike operator[] of std::map, a lookup of an absent key throws instead of inserting.
    EXPECT_THROW(view[3], std::out_of_range);

    const ReadOnlyDictionary<int, float> empty;
    EXPECT_EQ(empty.Count(), 0u);
    EXPECT_EQ(empty.begin(), empty.end());
}

}  // namespace
}  // namespace MX::Rhythm
