#include "engine/platform/draw_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

DrawCall Fill(float x, float y, Uint8 red = 255) {
    DrawCall call;
    call.kind = DrawCall::Kind::Fill;
    call.color = {red, 0, 0, 255};
    call.area = {x, y, 10, 10};
    return call;
}

DrawList ListOf(const std::vector<DrawCall>& calls) {
    DrawList list;
    list.Begin(200, 200);
    for (const DrawCall& call : calls) list.Add(call);
    return list;
}

// The areas as one rectangle (every case here changes at most one or two close calls).
SDL_Rect Changed(const std::vector<DrawCall>& before, const std::vector<DrawCall>& now) {
    std::vector<SDL_Rect> areas;
    ListOf(now).ChangedAreas(ListOf(before), areas);
    SDL_Rect all{};
    for (const SDL_Rect& area : areas) SDL_UnionRect(&all, &area, &all);
    return all;
}

TEST(DrawList, OnlyCallsThatCameWentOrChangedMarkTheirAreas) {
    const DrawCall a = Fill(0, 0), b = Fill(50, 50), c = Fill(100, 100);
    struct Case {
        const char* what;
        std::vector<DrawCall> before, now;
        SDL_Rect changed;  // 2 pixels of margin round the 10x10 squares
    };
    const Case cases[] = {
        {"unchanged", {a, b, c}, {a, b, c}, {0, 0, 0, 0}},
        {"recoloured", {a, b, c}, {a, Fill(50, 50, 9), c}, {48, 48, 14, 14}},
        {"moved", {a, b}, {a, Fill(60, 50)}, {48, 48, 24, 14}},
        {"came in the middle", {a, c}, {a, b, c}, {48, 48, 14, 14}},
        {"went from the middle", {a, b, c}, {a, c}, {48, 48, 14, 14}},
        {"went from the end", {a, b, c}, {a, b}, {98, 98, 14, 14}},
        // Only where they overlap does the order show; a's square holds all of that.
        {"swapped", {a, Fill(5, 5, 9)}, {Fill(5, 5, 9), a}, {0, 0, 12, 12}},
    };
    for (const Case& c : cases) {
        const SDL_Rect changed = Changed(c.before, c.now);
        EXPECT_TRUE(changed.w == c.changed.w && changed.h == c.changed.h &&
                    (changed.w == 0 || (changed.x == c.changed.x && changed.y == c.changed.y)))
            << c.what << ": " << changed.x << "," << changed.y << " " << changed.w << "x" << changed.h;
    }
}

TEST(DrawList, AreasStayFewAndCoverWhatTheyJoin) {
    std::vector<SDL_Rect> areas;
    for (int i = 0; i < 40; ++i) AddArea(areas, {i * 20, (i * 37) % 180, 5, 5});
    EXPECT_LE(areas.size(), 8u);
    for (int i = 0; i < 40; ++i) {
        const SDL_Rect added{i * 20, (i * 37) % 180, 5, 5};
        bool covered = false;
        for (const SDL_Rect& area : areas) {
            SDL_Rect inside{};
            covered = covered || (SDL_IntersectRect(&area, &added, &inside) && SDL_RectEquals(&inside, &added));
        }
        EXPECT_TRUE(covered) << "area " << i;
    }
}

}  // namespace
}  // namespace engine
