/*
 * Checks enum helpers for names, stepping, random values and flag arithmetic across different enum
 * types. Names and order come from the table registered for Season, while the numeric helpers also
 * take Wide and Tiny, which register none here. Numbers that do not fit make the comparisons
 * answer false and make QVAdd and QVRemove throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "QV.Core/Utils/qv_extensions_enums.h"

namespace enum_helpers_test {
// Powers of two, so values combine as flags: 5 is Spring with Autumn.
enum class Season { Spring = 1, Summer = 2, Autumn = 4, Winter = 8 };
// Huge needs more than 32 bits and Byte, at 300, more than the 8 bits of Tiny; the refusal tests
// rely on both.
enum class Wide : std::int64_t { Small = 3, Huge = 1LL << 40, Byte = 300 };
enum class Tiny : std::uint8_t { One = 1, Two = 2 };
}  // namespace enum_helpers_test
ZARVO_ENUM_NAMES(enum_helpers_test::Season, {enum_helpers_test::Season::Spring, "Spring"},
                 {enum_helpers_test::Season::Summer, "Summer"}, {enum_helpers_test::Season::Autumn, "Autumn"},
                 {enum_helpers_test::Season::Winter, "Winter"});

namespace {

using namespace QV::Core::QVExtensions;
using enum_helpers_test::Season;
using enum_helpers_test::Tiny;
using enum_helpers_test::Wide;

// Matches a call that raises std::invalid_argument with exactly `message`.
auto ArgumentError(const char* message) { return testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(message)); }

// GetNames uses its argument only to find the type. The undeclared value 3 has no successor, so
// QVNext returns the first declared value.
TEST(QVExtensionsEnums, NamesInDeclarationOrderAndNextWrapsRound) {
    EXPECT_EQ(GetName(Season::Autumn), "Autumn");
    EXPECT_EQ(GetNames(Season::Summer), (std::vector<std::string>{"Spring", "Summer", "Autumn", "Winter"}));
    EXPECT_EQ(QVNext(Season::Spring), Season::Summer);
    EXPECT_EQ(QVNext(Season::Winter), Season::Spring);
    EXPECT_EQ(QVNext(static_cast<Season>(3)), Season::Spring);
}

// If the four values are equally likely, 400 draws miss one with negligible probability.
TEST(QVExtensionsEnums, RandomGivesEveryDeclaredValue) {
    std::set<Season> seen;
    for (int i = 0; i < 400; ++i) seen.insert(QVRandom<Season>());
    EXPECT_EQ(seen, (std::set<Season>{Season::Spring, Season::Summer, Season::Autumn, Season::Winter}));
}

TEST(QVExtensionsEnums, NumericComparisonsAndFlags) {
    const auto springAndAutumn = static_cast<Season>(5);
    EXPECT_TRUE(QVIs(Season::Summer, Season::Summer));
    EXPECT_TRUE(QVIs(Wide::Small, static_cast<Season>(3)));
    EXPECT_TRUE(NotIs(Season::Summer, Season::Winter));
    EXPECT_TRUE(QVHasFlag(springAndAutumn, Season::Autumn));
    EXPECT_FALSE(QVHasFlag(springAndAutumn, Season::Summer));
    // A zero flag counts as present in each of these values.
    for (Season season : {Season::Spring, Season::Winter, springAndAutumn}) {
        EXPECT_TRUE(QVHasFlag(season, static_cast<Season>(0)));
    }
    EXPECT_EQ(QVAdd(Season::Spring, Season::Autumn), springAndAutumn);
    EXPECT_EQ(QVRemove(springAndAutumn, Season::Spring), Season::Autumn);
    // The result takes the type of the second argument: 3 combined with 2 stays 3, now as a Tiny.
    EXPECT_EQ(QVAdd(Wide::Small, Tiny::Two), static_cast<Tiny>(3));
}

// A value beyond 32 bits does not even equal itself here, so NotIs is true for it. With Byte and
// Tiny the result, 301 or 300, does not fit the target. The message names the type of the second
// argument.
TEST(QVExtensionsEnums, ValuesBeyondThirtyTwoBitsOrTheTargetAreRefused) {
    EXPECT_FALSE(QVIs(Wide::Huge, Wide::Huge));
    EXPECT_TRUE(NotIs(Wide::Huge, Wide::Huge));
    EXPECT_FALSE(QVHasFlag(Wide::Huge, Wide::Small));
    EXPECT_THAT([] { QVAdd(Season::Spring, Wide::Huge); }, ArgumentError("Could not append value from enumerated type 'Wide'."));
    EXPECT_THAT([] { QVAdd(Wide::Byte, Tiny::One); }, ArgumentError("Could not append value from enumerated type 'Tiny'."));
    EXPECT_THAT([] { QVRemove(Wide::Byte, Tiny::One); }, ArgumentError("Could not remove value from enumerated type 'Tiny'."));
}

}  // namespace
