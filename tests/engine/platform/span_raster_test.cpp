#include "engine/platform/span_raster.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

using Rgba = std::array<int, 4>;

// A small RGBA canvas filled with one colour, drawn on through a PixelTarget.
struct Canvas {
    static constexpr int kSize = 16;
    std::vector<std::uint8_t> pixels;
    explicit Canvas(SDL_Color fill = {0, 0, 0, 255}) {
        for (int i = 0; i < kSize * kSize; ++i) pixels.insert(pixels.end(), {fill.r, fill.g, fill.b, fill.a});
    }
    PixelTarget Target(SDL_Rect clip = {0, 0, kSize, kSize}) { return {pixels.data(), kSize * 4, clip}; }
    Rgba At(int x, int y) const {
        const std::uint8_t* p = pixels.data() + (y * kSize + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

SDL_Vertex At(float x, float y, SDL_Color color, float u = 0.0f, float v = 0.0f) { return {{x, y}, color, {u, v}}; }

// An upright rectangle as two triangles (a, b, c, a, c, d), its picture's corners on its corners.
std::vector<SDL_Vertex> Rectangle(float x0, float y0, float x1, float y1, SDL_Color color) {
    const SDL_Vertex a = At(x0, y0, color, 0, 0), b = At(x1, y0, color, 1, 0), c = At(x1, y1, color, 1, 1),
                     d = At(x0, y1, color, 0, 1);
    return {a, b, c, a, c, d};
}

TEST(SpanRaster, TrianglesSharingAnEdgeCoverEachPixelCentreOnceAndNothingElse) {
    // A translucent square drawn as two triangles: a pixel left out or drawn twice shows as a
    // different shade. The square's edges cut pixels at several fractions.
    struct Case {
        float x0, y0, x1, y1;
    };
    const Case cases[] = {{2, 2, 10, 10}, {2.3f, 1.6f, 9.4f, 12.5f}, {0.5f, 0.5f, 15.5f, 3.49f}, {-4, -4, 20, 7.7f}};
    const SDL_Color half{255, 255, 255, 128};
    for (const Case& c : cases) {
        Canvas canvas;
        // The shared edge runs along the other diagonal than Rectangle's, on purpose.
        const std::vector<SDL_Vertex> square = {At(c.x0, c.y0, half), At(c.x1, c.y0, half), At(c.x0, c.y1, half),
                                                At(c.x1, c.y0, half), At(c.x1, c.y1, half), At(c.x0, c.y1, half)};
        FillTriangles(canvas.Target(), square.data(), 6);
        for (int y = 0; y < Canvas::kSize; ++y) {
            for (int x = 0; x < Canvas::kSize; ++x) {
                const bool inside = x + 0.5f >= c.x0 && x + 0.5f < c.x1 && y + 0.5f >= c.y0 && y + 0.5f < c.y1;
                EXPECT_EQ(canvas.At(x, y)[0], inside ? 128 : 0)
                    << "pixel " << x << "," << y << " of " << c.x0 << "," << c.y0;
            }
        }
    }
}

TEST(SpanRaster, ColoursAreInterpolatedBlendedOverTheCanvasAndKeptInTheClip) {
    Canvas canvas({0, 0, 200, 255});
    // Left edge black, right edge white, all opaque: the shade follows x alone.
    const SDL_Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
    const std::vector<SDL_Vertex> ramp = {At(0, 0, black), At(16, 0, white),  At(16, 16, white),
                                          At(0, 0, black), At(16, 16, white), At(0, 16, black)};
    FillTriangles(canvas.Target({0, 0, 16, 8}), ramp.data(), 6);
    for (int x = 0; x < 16; ++x) {
        EXPECT_NEAR(canvas.At(x, 3)[0], (x + 0.5f) * 255.0f / 16.0f, 1.0f) << x;
        EXPECT_EQ(canvas.At(x, 3), canvas.At(x, 7)) << x;
        EXPECT_EQ(canvas.At(x, 8), (Rgba{0, 0, 200, 255})) << "outside the clip";
    }
    // A quarter-opaque red over the blue: source over, as the renderer blends.
    Canvas glass({0, 0, 200, 255});
    const std::vector<SDL_Vertex> tint = Rectangle(0, 0, 16, 16, {255, 0, 0, 64});
    FillTriangles(glass.Target(), tint.data(), 6);
    EXPECT_EQ(glass.At(5, 5), (Rgba{64, 0, 150, 255}));
}

TEST(SpanRaster, OnlyUprightRectanglesWithTheirPictureAlongTheSidesAreStretchedPictures) {
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Vertex> upright = Rectangle(1, 1, 5, 3, white);
    std::vector<SDL_Vertex> turned = upright, twoColours = upright, swappedUv = upright;
    turned[1].position.y += 1.0f;
    twoColours[1].color.g = 0;
    swappedUv[1].tex_coord = {0, 1};
    EXPECT_TRUE(IsStretchedPicture(upright.data()));
    EXPECT_FALSE(IsStretchedPicture(turned.data()));
    EXPECT_FALSE(IsStretchedPicture(twoColours.data()));
    EXPECT_FALSE(IsStretchedPicture(swappedUv.data()));
}

// A 2x2 picture: red, green over blue, white, all opaque.
Bitmap Checker() { return Bitmap(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}); }

TEST(SpanRaster, APictureAtItsOwnSizeKeepsItsTexelsAndStretchedItBlendsBetweenThem) {
    Canvas sharp;
    // Half a pixel off the grid: at one texel a pixel, still the texels themselves.
    const std::vector<SDL_Vertex> own = Rectangle(3.4f, 5.4f, 5.4f, 7.4f, {255, 255, 255, 255});
    DrawStretchedPictures(sharp.Target(), own.data(), 6, Checker(), false);
    EXPECT_EQ(sharp.At(3, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(sharp.At(4, 5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(sharp.At(3, 6), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(sharp.At(4, 6), (Rgba{255, 255, 255, 255}));

    Canvas stretched;
    const std::vector<SDL_Vertex> wide = Rectangle(0, 0, 8, 8, {255, 255, 128, 255});
    DrawStretchedPictures(stretched.Target(), wide.data(), 6, Checker(), false);
    EXPECT_EQ(stretched.At(0, 0), (Rgba{255, 0, 0, 255})) << "the corner texel";
    EXPECT_EQ(stretched.At(7, 7), (Rgba{255, 255, 128, 255})) << "the white corner, tinted";
    const Rgba middle = stretched.At(4, 0);  // between red and green
    EXPECT_NEAR(middle[0], 96, 2);
    EXPECT_NEAR(middle[1], 159, 2);
}

TEST(SpanRaster, ATurnedPictureShowsItsTexelsTurnedClockwiseWithinItsClip) {
    // A 4x4 picture in a transparent border: the top row opaque red, the rest clear.
    std::vector<std::uint8_t> rgba(6 * 6 * 4, 0);
    for (int x = 1; x <= 4; ++x) rgba[(1 * 6 + x) * 4] = 255, rgba[(1 * 6 + x) * 4 + 3] = 255;
    const Bitmap picture(6, 6, rgba);
    const SDL_Rect bounds{0, 0, 16, 16};
    const SDL_Color opaque{255, 255, 255, 255};

    Canvas upright;
    DrawTurnedPicture(upright.Target(), picture, false, {8, 8}, 0.0f, opaque, bounds);
    EXPECT_EQ(upright.At(7, 6)[0], 255) << "the red row above the centre";
    EXPECT_EQ(upright.At(7, 9)[0], 0);

    // A quarter turn clockwise on a screen whose y runs down takes the top row to the right.
    Canvas turned;
    DrawTurnedPicture(turned.Target({0, 0, 16, 8}), picture, false, {8, 8}, 90.0f, opaque, bounds);
    EXPECT_EQ(turned.At(9, 7)[0], 255);
    EXPECT_EQ(turned.At(6, 7)[0], 0);
    EXPECT_EQ(turned.At(9, 8)[0], 0) << "outside the clip";
}

}  // namespace
}  // namespace engine
