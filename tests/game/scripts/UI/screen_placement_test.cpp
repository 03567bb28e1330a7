/*
 * Checks KeptInside, which keeps a centred box within a range less a margin on both sides.
 */
#include <gtest/gtest.h>

#include "game/scripts/UI/screen_placement.h"

namespace MX::Scripts::UI {
namespace {

TEST(KeptInside, ABoxNearAnEdgeMovesInAndOneTooWideIsCentred) {
    const struct {
        const char* name;
        float center, halfSize, expected;
    } cases[] = {
        {"inside stays", 1.0f, 2.0f, 1.0f},
        {"past the high edge", 4.9f, 2.0f, 2.7f},   // 5 - 0.3 - 2
        {"past the low edge", -6.0f, 2.0f, -2.7f},
        {"just fits", 0.0f, 4.7f, 0.0f},
        {"too wide", 3.0f, 6.0f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(KeptInside(c.center, c.halfSize, -5.0f, 5.0f, 0.3f), c.expected) << c.name;
    // The margin leaves 2.1 to 3.9, far narrower than a box 12 wide, so the middle, 3, is
    // expected.
    EXPECT_FLOAT_EQ(KeptInside(0.0f, 6.0f, 2.0f, 4.0f, 0.1f), 3.0f) << "centred on an off-centre range";
}

}  // namespace
}  // namespace MX::Scripts::UI
