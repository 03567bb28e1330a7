#include "engine/platform/window_picture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

TEST(Letterbox, ThePortraitPictureIsCentredWithBarsAndPointsMapBack) {
    // 250 / 192 high gives a picture 141 wide in 150: bars of 4 and 5 pixels.
    const Letterbox box(108, 192, 150, 250);
    EXPECT_EQ(box.placed.x, 4);
    EXPECT_EQ(box.placed.y, 0);
    EXPECT_EQ(box.placed.w, 141);
    EXPECT_EQ(box.placed.h, 250);
    EXPECT_EQ(box.SourceColumn(4), 0);
    EXPECT_EQ(box.SourceColumn(144), 107);
    EXPECT_EQ(box.SourceRow(249), 191);
    // The picture's width is rounded to whole pixels: its edge maps back within half a pixel.
    const Vector2 bottomRight = box.ToLogical({145.0f, 250.0f});
    EXPECT_NEAR(bottomRight.x, 108.0f, 0.5f);
    EXPECT_NEAR(bottomRight.y, 192.0f, 0.01f);
}

// Showing only changed areas must touch exactly the window pixels that show them: one more
// would show a stale neighbour, one fewer would leave a stale pixel in the window.
TEST(Letterbox, AnAreaCoversExactlyTheWindowPixelsThatShowIt) {
    const Letterbox boxes[] = {{108, 192, 150, 250}, {1080, 1920, 1012, 1800}, {108, 192, 333, 400}};
    const SDL_Rect areas[] = {{10, 20, 33, 17}, {0, 0, 5, 5}, {60, 100, 48, 92}, {107, 191, 1, 1}};
    for (const Letterbox& box : boxes) {
        for (const SDL_Rect& area : areas) {
            const SDL_Rect window = box.WindowArea(area);
            int mismatched = 0;
            for (int y = box.placed.y; y < box.placed.y + box.placed.h; ++y) {
                for (int x = box.placed.x; x < box.placed.x + box.placed.w; ++x) {
                    mismatched += Inside(window, x, y) != Inside(area, box.SourceColumn(x), box.SourceRow(y));
                }
            }
            EXPECT_EQ(mismatched, 0) << "window " << box.placed.w << "x" << box.placed.h << ", area at " << area.x << ","
                                     << area.y;
        }
    }
}

}  // namespace
}  // namespace engine
