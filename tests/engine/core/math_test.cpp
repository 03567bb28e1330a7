/*
 * Pins down edge behaviour of small core types that other code can come to rely on: quaternions,
 * colour conversion, rectangles, enum names and the seeded random generator. The tests are
 * independent, except that the random one reseeds state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"

namespace test_enums {
// The values have a gap and do not start at 0, so a lookup that took the value for a list position
// would fail.
enum class Fruit { Apple = 3, Pear = 7 };
}
ZARVO_ENUM_NAMES(test_enums::Fruit, {test_enums::Fruit::Apple, "Apple"}, {test_enums::Fruit::Pear, "Pear"});

namespace engine {

TEST(Quaternion, DefaultIsZeroAndIdentityRotatesNothing) {
    // A default quaternion is all zeros and not the identity, so code that wants no rotation has
    // to ask for Identity.
    EXPECT_EQ(Quaternion(), Quaternion(0, 0, 0, 0));
    const Vector3 v{1, 2, 3};
    const Vector3 r = Quaternion::Identity() * v;
    EXPECT_FLOAT_EQ(r.x, 1);
    EXPECT_FLOAT_EQ(r.y, 2);
    EXPECT_FLOAT_EQ(r.z, 3);
}

TEST(Quaternion, EulerZRoundTripsAndRotatesInThePlane) {
    const Quaternion q = Quaternion::Euler(0, 0, 90);
    const Vector3 r = q * Vector3{1, 0, 0};
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    EXPECT_NEAR(q.EulerAngles().z, 90, 1e-4);
    // Angles come back in the range from 0 upwards: -30 is read as 330.
    EXPECT_NEAR(Quaternion::Euler(0, 0, -30).EulerAngles().z, 330, 1e-3);
}

TEST(Color32, ChannelsAreClampedAndTruncated) {
    // Scaling by 255 gives 127.5 and 63.75, and the fraction is dropped instead of rounded. In the
    // same way 0.999 below becomes 254.745 and then 254.
    EXPECT_EQ(Color32::FromColor({0.5f, 0.25f, 1.0f, 1.0f}), Color32(127, 63, 255, 255));
    EXPECT_EQ(Color32::FromColor({-1.0f, 2.0f, 0.0f, 0.999f}), Color32(0, 255, 0, 254));
    // NaN ends up as 0, so it needs a case of its own: ordinary comparisons against the limits are
    // false for it.
    EXPECT_EQ(Color32::FromColor({std::nanf(""), 1.0f, 1.0f, 1.0f}), Color32(0, 255, 255, 255));
}

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    const Rect r{0, 0, 2, 1};
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({2, 0.5f}));
    EXPECT_EQ(r.Center(), Vector2(1, 0.5f));
}

TEST(EnumNames, NamesValuesAndOrder) {
    using test_enums::Fruit;
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    // A value outside the list has an empty name, while an unknown name, including one in the
    // wrong case, gives no value.
    EXPECT_EQ(EnumName(static_cast<Fruit>(99)), "");
    EXPECT_EQ(EnumFromName<Fruit>("Apple"), Fruit::Apple);
    EXPECT_FALSE(EnumFromName<Fruit>("apple").has_value());
    constexpr auto values = EnumValues<Fruit>();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1], Fruit::Pear);
}

}  // namespace engine

#include "engine/core/random.h"

namespace engine {

TEST(Random, RangesAndSeeding) {
    Random::InitState(7);
    const float first = Random::Value();
    Random::InitState(7);
    // The fingerprint reads the state without drawing from it, and moves with every draw.
    const std::uint64_t seeded = Random::Fingerprint();
    EXPECT_EQ(Random::Fingerprint(), seeded);
    EXPECT_EQ(Random::Value(), first);
    EXPECT_NE(Random::Fingerprint(), seeded);
    for (int i = 0; i < 1000; ++i) {
        // The upper bound of the integer range is left out, so 5 must not come up; the float range
        // may reach its upper bound.
        const int pick = Random::Range(3, 5);
        EXPECT_TRUE(pick == 3 || pick == 4);
        const float f = Random::Range(1.0f, 2.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    }
    // An empty range returns its bound, although for integers the upper bound is otherwise
    // excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(1.0f, 1.0f), 1.0f);
}

}  // namespace engine
