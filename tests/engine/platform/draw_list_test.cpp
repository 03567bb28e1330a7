/*
 * Compares two lists of draw calls, one for the previous picture and one for the new, and checks
 * which screen areas must be drawn again. The areas have to cover what changed without growing
 * much beyond it, since the rest of the screen is left as it was. The later tests look at what
 * this rests on: recognising meshes made of upright rectangles, and joining areas so that their
 * number stays small.
 */
#include "engine/platform/draw_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Two squares at the same place with different `red` differ in colour alone, which is how the
// cases below recolour a call.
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
    // SDL_UnionRect ignores an empty rectangle, so starting from zeros does not pull the result
    // towards the origin.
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
    // In "moved" the old square with its margin covers x from 48 to 62 and the new one from 58 to
    // 72, together 24 wide. In "swapped" the square at the origin loses its margin at the screen's
    // edge, so it is 12 wide and not 14.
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
        // An empty result has no meaningful position, so x and y count only when there is a width.
        EXPECT_TRUE(changed.w == c.changed.w && changed.h == c.changed.h &&
                    (changed.w == 0 || (changed.x == c.changed.x && changed.y == c.changed.y)))
            << c.what << ": " << changed.x << "," << changed.y << " " << changed.w << "x" << changed.h;
    }
}

SDL_Vertex At(float x, float y, Uint8 alpha = 255) { return {{x, y}, {255, 255, 255, alpha}, {0, 0}}; }

// An upright square as two triangles (a, b, c, a, c, d).
void AddSquare(std::vector<SDL_Vertex>& mesh, float x, float y, float size, Uint8 alpha = 255) {
    const SDL_Vertex a = At(x, y, alpha), b = At(x + size, y, alpha), c = At(x + size, y + size, alpha),
                     d = At(x, y + size, alpha);
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

// Overlapping areas are counted twice, so the sum also grows when the same pixels are marked more
// than once.
long long AreaSum(const std::vector<SDL_Rect>& areas) {
    long long sum = 0;
    for (const SDL_Rect& area : areas) sum += static_cast<long long>(area.w) * area.h;
    return sum;
}

TEST(DrawList, AChangedMeshMarksOnlyThePiecesItCovers) {
    // Particles far apart in one mesh: the screen between them is left as it is.
    std::vector<SDL_Vertex> before, now;
    AddSquare(before, 10, 10, 10);
    AddSquare(before, 170, 170, 10);
    AddSquare(now, 12, 10, 10);
    AddSquare(now, 170, 172, 10);
    DrawCall mesh;
    mesh.kind = DrawCall::Kind::Triangles;
    DrawList old, next;
    old.Begin(200, 200);
    next.Begin(200, 200);
    old.Add(mesh, before.data(), static_cast<std::uint32_t>(before.size()));
    next.Add(mesh, now.data(), static_cast<std::uint32_t>(now.size()));
    std::vector<SDL_Rect> areas;
    next.ChangedAreas(old, areas);
    // With margins the pieces are about 16 x 14 and 14 x 16. One box round both squares would be
    // at least 170 x 172 = 29240 pixels, far over this limit of 576.
    EXPECT_LE(AreaSum(areas), 2 * 16 * 18) << "one small area round each square";
    // The test never sets this flag; the list has to work it out from the vertices.
    EXPECT_TRUE(next.Calls()[0].rectangles);
}

TEST(DrawList, AreasOverATurnedCopyAreJoinedSoItIsDrawnOnce) {
    DrawCall turned;
    turned.kind = DrawCall::Kind::Copy;
    turned.area = {50, 50, 100, 100};
    turned.degrees = 30.0f;
    // The turned copy is the same in both lists. Two small fills over it move by one pixel, far
    // enough apart that they would otherwise give two areas.
    DrawList list = ListOf({turned, Fill(60, 60), Fill(130, 130)});
    DrawList previous = ListOf({turned, Fill(60, 61), Fill(130, 131)});
    std::vector<SDL_Rect> areas;
    list.ChangedAreas(previous, areas);
    EXPECT_EQ(areas.size(), 1u);
}

TEST(DrawList, OnlyUprightRectanglesOfOneColourCountAsRectangles) {
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> vertices;
        bool rectangles;
    };
    std::vector<SDL_Vertex> squares, faded, turned;
    AddSquare(squares, 0, 0, 4);
    AddSquare(squares, 9, 9, 2);
    AddSquare(faded, 0, 0, 4);
    // One corner's alpha is enough to rule the mesh out, even though the positions still form
    // squares.
    faded[1].color.a = 10;
    // A diamond with its corners in the same order as AddSquare's, so nothing but the positions
    // can tell it from a square.
    turned = {At(0, 2), At(2, 0), At(4, 2), At(0, 2), At(4, 2), At(2, 4)};
    const Case cases[] = {
        {"squares", squares, true},
        {"a corner of another colour", faded, false},
        {"turned", turned, false},
        {"flat", {At(0, 0), At(4, 0), At(4, 0), At(0, 0), At(4, 0), At(0, 0)}, false},
        {"a lone triangle", {At(0, 0), At(4, 0), At(4, 4)}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AreRectangles(c.vertices.data(), static_cast<std::uint32_t>(c.vertices.size())), c.rectangles) << c.what;
    }
}

TEST(DrawList, AreasStayFewAndCoverWhatTheyJoin) {
    std::vector<SDL_Rect> areas;
    // The 40 squares are scattered so that the limit of 24 can be kept only by joining some of
    // them.
    for (int i = 0; i < 40; ++i) AddArea(areas, {i * 20, (i * 37) % 180, 5, 5});
    EXPECT_LE(areas.size(), 24u);
    for (int i = 0; i < 40; ++i) {
        const SDL_Rect added{i * 20, (i * 37) % 180, 5, 5};
        bool covered = false;
        for (const SDL_Rect& area : areas) {
            SDL_Rect inside{};
            // The overlap must equal the whole added square, so one single area has to contain it;
            // pieces spread over several areas do not count.
            covered = covered || (SDL_IntersectRect(&area, &added, &inside) && SDL_RectEquals(&inside, &added));
        }
        EXPECT_TRUE(covered) << "area " << i;
    }
}

}  // namespace
}  // namespace engine
