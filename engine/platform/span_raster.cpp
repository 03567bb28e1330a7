/*
 * Draws triangles, stretched pictures and turned pictures straight into 32-bit RGBA memory. Each
 * shape is cut to the target's clip and reduced to runs of pixels per row; a pixel belongs to a
 * triangle or a stretched picture when its centre lies at or past the starting edge and before the
 * ending one, so shapes side by side neither overlap nor leave a gap. Colours are interpolated or
 * filtered from texels, tinted and handed to Blend, while opaque runs of one colour are written as
 * they are. The clip has to lie within the surface, as nothing else bounds the writes. No state is
 * kept between calls.
 */
#include "engine/platform/span_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// x * y / 255 for bytes, rounded.
inline std::uint32_t MulDiv255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Lays a colour, not multiplied by its alpha, over the pixel. Red 200 at alpha 128 over red 100
// gives (200 * 128 + 100 * 127) / 255, rounded to 150. Over an opaque pixel the alpha stays 255.
inline void Blend(std::uint8_t* at, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a == 0) return;
    if (a == 255) {
        at[0] = static_cast<std::uint8_t>(r);
        at[1] = static_cast<std::uint8_t>(g);
        at[2] = static_cast<std::uint8_t>(b);
        at[3] = 255;
        return;
    }
    const std::uint32_t keep = 255 - a;
    at[0] = static_cast<std::uint8_t>(MulDiv255(r * a + at[0] * keep));
    at[1] = static_cast<std::uint8_t>(MulDiv255(g * a + at[1] * keep));
    at[2] = static_cast<std::uint8_t>(MulDiv255(b * a + at[2] * keep));
    at[3] = static_cast<std::uint8_t>(a + MulDiv255(at[3] * keep));
}

inline std::uint8_t* PixelAt(const PixelTarget& target, int x, int y) {
    return target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + static_cast<std::ptrdiff_t>(x) * 4;
}

// The first pixel whose centre is at or past `edge`.
inline int FirstCentreFrom(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

// Higher on the screen first, then further left. The tie on x matters: it gives both triangles of
// a shared edge the same order of its ends.
bool Before(const SDL_FPoint& a, const SDL_FPoint& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// Where the edge from `a` to `b` (a before b) crosses the row centre: computed from the same
// ordered ends by both triangles of a shared edge, so that they agree to the bit.
inline float EdgeX(const SDL_FPoint& a, const SDL_FPoint& b, float y) {
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Fills the pixels from x0 up to but not including x1; the caller has already clipped them.
void Span(const PixelTarget& target, int y, int x0, int x1, const SDL_Color& color) {
    std::uint8_t* at = PixelAt(target, x0, y);
    if (color.a == 255) {
        std::uint32_t packed = 0;
        // The colour's bytes lie in memory in the pixel's own order, r, g, b, a, so they can be
        // copied whole on any byte order.
        std::memcpy(&packed, &color, 4);
        std::fill_n(reinterpret_cast<std::uint32_t*>(at), x1 - x0, packed);
        return;
    }
    for (int x = x0; x < x1; ++x, at += 4) Blend(at, color.r, color.g, color.b, color.a);
}

// Walks the rows between the highest and the lowest corner and fills between the long edge and
// whichever short edge the row crosses. Either winding works.
void FillTriangle(const PixelTarget& target, const SDL_Vertex* v) {
    const SDL_FPoint p0 = v[0].position, p1 = v[1].position, p2 = v[2].position;
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    // Twice the signed area, by which the slopes are divided. Written as a negated test so that it
    // turns away NaN corners as well as flat triangles.
    if (!(std::fabs(area) > 1e-6f)) return;
    // Each channel as a plane over the screen: its value at the first corner and its slopes.
    float base[4], dx[4], dy[4];
    const bool flat = SameColor(v[0].color, v[1].color) && SameColor(v[0].color, v[2].color);
    const auto channel = [](const SDL_Color& c, int k) { return static_cast<float>((&c.r)[k]); };
    for (int k = 0; k < 4; ++k) {
        const float c0 = channel(v[0].color, k), c1 = channel(v[1].color, k), c2 = channel(v[2].color, k);
        base[k] = c0;
        // With corners (0,0), (10,0), (0,10) and red 0, 100, 0 the area is 100, dx is 100 * 10 /
        // 100 = 10 and dy is 0: red grows by 10 a pixel to the right. For the other winding both
        // the numerator and the area change sign.
        dx[k] = ((c1 - c0) * (p2.y - p0.y) - (c2 - c0) * (p1.y - p0.y)) / area;
        dy[k] = ((c2 - c0) * (p1.x - p0.x) - (c1 - c0) * (p2.x - p0.x)) / area;
    }
    SDL_FPoint top = p0, mid = p1, bottom = p2;
    // Three swaps sort the corners. The colour planes above keep using p0, which is not moved.
    if (Before(mid, top)) std::swap(mid, top);
    if (Before(bottom, top)) std::swap(bottom, top);
    if (Before(bottom, mid)) std::swap(bottom, mid);
    const SDL_Rect& clip = target.clip;
    const int yFirst = std::max(clip.y, FirstCentreFrom(top.y));
    const int yEnd = std::min(clip.y + clip.h, FirstCentreFrom(bottom.y));
    for (int y = yFirst; y < yEnd; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float along = EdgeX(top, bottom, yc);
        // The row bounds and this choice mean that the edge used has a height above zero, so EdgeX
        // does not divide by zero, even when the triangle's top or bottom is level.
        const float across = yc < mid.y ? EdgeX(top, mid, yc) : EdgeX(mid, bottom, yc);
        const int x0 = std::max(clip.x, FirstCentreFrom(std::min(along, across)));
        // For the corners (0,0), (10,0), (0,10), row 0 runs from 0 to 9.5 and fills pixels 0 to 8.
        // The centre of pixel 9 lies on the edge and is left to the triangle beyond it.
        const int x1 = std::min(clip.x + clip.w, FirstCentreFrom(std::max(along, across)));
        if (x0 >= x1) continue;
        if (flat) {
            Span(target, y, x0, x1, v[0].color);
            continue;
        }
        float c[4];
        // The planes start at p0, so the first pixel's centre is measured from there; along the
        // row, adding dx is enough.
        const float fx = static_cast<float>(x0) + 0.5f - p0.x, fy = yc - p0.y;
        for (int k = 0; k < 4; ++k) c[k] = base[k] + dx[k] * fx + dy[k] * fy;
        std::uint8_t* at = PixelAt(target, x0, y);
        for (int x = x0; x < x1; ++x, at += 4) {
            const auto byte = [](float value) {
                // Rounding can carry a channel a little outside 0..255, and a negative float must
                // not be converted to an unsigned number.
                return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
            };
            Blend(at, byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]));
            for (int k = 0; k < 4; ++k) c[k] += dx[k];
        }
    }
}

// One axis of filtered sampling: the two texels a pixel centre falls between and the weight
// (of 256) of the second.
struct Tap {
    int first = 0;
    int second = 0;
    // From 0 to 256, where 256 takes the second texel alone.
    std::uint32_t weight = 0;
};

// Texel taps for `count` pixel centres from `start`, the texture coordinate running from
// `fromUv` at `fromPixel` to `toUv` at `toPixel` over `size` texels. At one texel a pixel the
// nearest texel is taken, so that a picture drawn at its own size (text) stays sharp.
// Returns whether the nearest texels were taken.
bool Taps(std::vector<Tap>& taps, int start, int count, float fromPixel, float toPixel, float fromUv, float toUv,
          int size) {
    taps.resize(static_cast<std::size_t>(std::max(count, 0)));
    const float texelsPerPixel = (toUv - fromUv) * static_cast<float>(size) / (toPixel - fromPixel);
    // The inner fabs lets a mirrored picture, whose step is -1, count as its own size too.
    const bool nearest = std::fabs(std::fabs(texelsPerPixel) - 1.0f) < 1e-3f;
    for (int i = 0; i < count; ++i) {
        const float centre = static_cast<float>(start + i) + 0.5f;
        const float texel =
            (fromUv + (centre - fromPixel) * (toUv - fromUv) / (toPixel - fromPixel)) * static_cast<float>(size);
        Tap& tap = taps[static_cast<std::size_t>(i)];
        if (nearest) {
            // Coordinates outside the picture repeat its edge texel.
            tap.first = tap.second = std::clamp(static_cast<int>(std::floor(texel)), 0, size - 1);
            tap.weight = 0;
            continue;
        }
        // Texel centres lie at halves, hence the 0.5. With 4 texels over 8 pixels, the centre of
        // pixel 2 falls at texel 1.25, so `at` is 0.75: texels 0 and 1, the second with weight
        // 192. At the last texel both taps are the same one.
        const float at = std::clamp(texel - 0.5f, 0.0f, static_cast<float>(size - 1));
        tap.first = static_cast<int>(at);
        tap.second = std::min(tap.first + 1, size - 1);
        tap.weight = static_cast<std::uint32_t>((at - static_cast<float>(tap.first)) * 256.0f + 0.5f);
    }
    return nearest;
}

// Relies on IsStretchedPicture: the opposite corners a and c describe the whole picture, and
// a.color holds for all corners. The tap buffers are the caller's and are overwritten.
void DrawStretchedPicture(const PixelTarget& target, const SDL_Vertex* quad, const Bitmap& picture, bool white,
                          std::vector<Tap>& columns, std::vector<Tap>& rows) {
    const SDL_Vertex& a = quad[0];
    const SDL_Vertex& c = quad[2];
    if (a.color.a == 0) return;  // faded out: nothing to blend
    const SDL_Rect& clip = target.clip;
    const int x0 = std::max(clip.x, FirstCentreFrom(std::min(a.position.x, c.position.x)));
    const int x1 = std::min(clip.x + clip.w, FirstCentreFrom(std::max(a.position.x, c.position.x)));
    const int y0 = std::max(clip.y, FirstCentreFrom(std::min(a.position.y, c.position.y)));
    const int y1 = std::min(clip.y + clip.h, FirstCentreFrom(std::max(a.position.y, c.position.y)));
    if (x0 >= x1 || y0 >= y1) return;
    // The taps use the rectangle's full corners, not the clipped range, so a part redrawn alone
    // samples the same texels as in a full redraw. They are worked out once per column and row
    // instead of per pixel.
    const bool nearestColumns =
        Taps(columns, x0, x1 - x0, a.position.x, c.position.x, a.tex_coord.x, c.tex_coord.x, picture.Width());
    const bool nearestRows =
        Taps(rows, y0, y1 - y0, a.position.y, c.position.y, a.tex_coord.y, c.tex_coord.y, picture.Height());
    const std::uint8_t* texels = picture.Pixels().data();
    const std::size_t texelPitch = static_cast<std::size_t>(picture.Width()) * 4;
    const SDL_Color tint = a.color;
    // Both axes have to be unscaled. With only one, the filtered path below still gives the right
    // texel, since that axis has weight 0.
    if (nearestColumns && nearestRows) {
        // At its own size (text): each pixel one texel, no filtering.
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* row =
                texels + static_cast<std::size_t>(rows[static_cast<std::size_t>(y - y0)].first) * texelPitch;
            std::uint8_t* at = PixelAt(target, x0, y);
            for (int x = x0; x < x1; ++x, at += 4) {
                const std::uint8_t* texel = row + columns[static_cast<std::size_t>(x - x0)].first * 4;
                if (texel[3] == 0) continue;
                Blend(at, MulDiv255(texel[0] * tint.r), MulDiv255(texel[1] * tint.g), MulDiv255(texel[2] * tint.b),
                      MulDiv255(texel[3] * tint.a));
            }
        }
        return;
    }
    for (int y = y0; y < y1; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y - y0)];
        const std::uint8_t* upper = texels + static_cast<std::size_t>(row.first) * texelPitch;
        const std::uint8_t* lower = texels + static_cast<std::size_t>(row.second) * texelPitch;
        // One channel of the texel under a pixel centre, filtered between four texels.
        const auto filtered = [&](const Tap& column, int k) {
            const std::uint32_t top =
                upper[column.first * 4 + k] * (256 - column.weight) + upper[column.second * 4 + k] * column.weight;
            const std::uint32_t bottom =
                lower[column.first * 4 + k] * (256 - column.weight) + lower[column.second * 4 + k] * column.weight;
            // The weights of each axis add up to 256, so the sum is scaled by 65536; 32768 rounds
            // it. The largest sum, 255 * 65536 + 32768, fits in 32 bits.
            return (top * (256 - row.weight) + bottom * row.weight + 32768) >> 16;
        };
        std::uint8_t* at = PixelAt(target, x0, y);
        for (int x = x0; x < x1; ++x, at += 4) {
            const Tap& column = columns[static_cast<std::size_t>(x - x0)];
            const std::uint32_t alpha = MulDiv255(filtered(column, 3) * tint.a);
            if (alpha == 0) continue;
            // Filtering white gives white, so the tint is the colour and three of the four
            // channels need no sampling.
            if (white) {
                Blend(at, tint.r, tint.g, tint.b, alpha);
                continue;
            }
            Blend(at, MulDiv255(filtered(column, 0) * tint.r), MulDiv255(filtered(column, 1) * tint.g),
                  MulDiv255(filtered(column, 2) * tint.b), alpha);
        }
    }
}

// The pixel centres x + 0.5 along a row where `from + step * (x + 0.5)` lies within [low, high]:
// narrows [first, end).
void KeepWithin(float from, float step, float low, float high, int& first, int& end) {
    // The value hardly changes along the row, so the whole row is in or out; dividing by such a
    // step is avoided.
    if (std::fabs(step) < 1e-6f) {
        if (from < low || from > high) end = first;
        return;
    }
    // With from 0, step 0.5 and limits 0.5 and 9.5, the centres run from 1 to 19, which keeps
    // pixels 1 to 18. A negative step swaps the two ends.
    float a = (low - from) / step, b = (high - from) / step;
    if (a > b) std::swap(a, b);
    first = std::max(first, static_cast<int>(std::ceil(a - 0.5f)));
    end = std::min(end, static_cast<int>(std::floor(b - 0.5f)) + 1);
}

}  // namespace

// Goes over the screen's pixels and turns each centre back into the picture, so the result has no
// holes at any angle. The picture needs a transparent border one texel wide, because sampling
// stops at the outer texel centres.
void DrawTurnedPicture(const PixelTarget& target, const Bitmap& picture, bool white, SDL_FPoint centre,
                       float clockwiseDegrees, SDL_Color tint, const SDL_Rect& bounds) {
    SDL_Rect area{};
    // Filtering reads a texel and its right and lower neighbours, so the picture needs two in each
    // direction.
    if (picture.Width() < 2 || picture.Height() < 2 || !SDL_IntersectRect(&bounds, &target.clip, &area)) return;
    const float radians = clockwiseDegrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const int width = picture.Width();
    const float right = static_cast<float>(width) - 0.5f, bottom = static_cast<float>(picture.Height()) - 0.5f;
    const std::uint8_t* texels = picture.Pixels().data();
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The picture's coordinates (in texels) of a pixel centre on this row, turned back:
        // u = uFrom + c * x, v = vFrom - s * x.
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        // At 90 degrees c is 0 and s is 1, so a pixel 5 below the centre reads 5 texels to the
        // right of the picture's middle: the right side has turned to the bottom.
        const float uFrom = -centre.x * c + dy * s + static_cast<float>(width) * 0.5f;
        const float vFrom = centre.x * s + dy * c + static_cast<float>(picture.Height()) * 0.5f;
        // Between the outer texel centres; past them lies only the picture's transparent border.
        int first = area.x, end = area.x + area.w;
        // Both coordinates narrow the same range, leaving the part of the row that lies inside the
        // turned picture.
        KeepWithin(uFrom, c, 0.5f, right, first, end);
        KeepWithin(vFrom, -s, 0.5f, bottom, first, end);
        std::uint8_t* at = PixelAt(target, first, y);
        for (int x = first; x < end; ++x, at += 4) {
            const float centreX = static_cast<float>(x) + 0.5f;
            const float u = uFrom + c * centreX - 0.5f;
            const float v = vFrom - s * centreX - 0.5f;
            // u can reach width - 1. Holding u0 at width - 2 then gives the last texel the full
            // weight of 256 and keeps the read of its neighbour inside the row. The same goes for
            // v0 and the row below.
            const int u0 = std::clamp(static_cast<int>(u), 0, width - 2);
            const int v0 = std::clamp(static_cast<int>(v), 0, picture.Height() - 2);
            const std::uint32_t wu = static_cast<std::uint32_t>((u - static_cast<float>(u0)) * 256.0f + 0.5f);
            const std::uint32_t wv = static_cast<std::uint32_t>((v - static_cast<float>(v0)) * 256.0f + 0.5f);
            const std::uint8_t* upper =
                texels + static_cast<std::size_t>(v0) * pitch + static_cast<std::size_t>(u0) * 4;
            const std::uint8_t* lower = upper + pitch;
            const auto filtered = [&](int k) {
                const std::uint32_t top = upper[k] * (256 - wu) + upper[4 + k] * wu;
                const std::uint32_t low = lower[k] * (256 - wu) + lower[4 + k] * wu;
                return (top * (256 - wv) + low * wv + 32768) >> 16;
            };
            const std::uint32_t alpha = MulDiv255(filtered(3) * tint.a);
            // Alpha is worked out first, so that transparent pixels skip the colour channels.
            if (alpha == 0) continue;
            if (white) {
                Blend(at, tint.r, tint.g, tint.b, alpha);
                continue;
            }
            Blend(at, MulDiv255(filtered(0) * tint.r), MulDiv255(filtered(1) * tint.g), MulDiv255(filtered(2) * tint.b),
                  alpha);
        }
    }
}

void FillTriangles(const PixelTarget& target, const SDL_Vertex* vertices, std::uint32_t count) {
    // Triangles are drawn in order, later ones blending over earlier ones; vertices left over at
    // the end are ignored.
    for (std::uint32_t i = 0; i + 2 < count; i += 3) FillTriangle(target, vertices + i);
}

// Reads six vertices, which must be there. The corners have to come as a, b, c, a, c, d with a to
// b level, such as (0,0), (10,0), (10,5), (0,5); the repeated corners must match byte for byte,
// colour and texture coordinates included.
bool IsStretchedPicture(const SDL_Vertex* q) {
    const auto same = [](const SDL_Vertex& x, const SDL_Vertex& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    if (!same(q[0], q[3]) || !same(q[2], q[4])) return false;
    const SDL_Vertex &a = q[0], &b = q[1], &c = q[2], &d = q[5];
    const bool upright = a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
                         d.position.x == a.position.x && a.position.x != c.position.x && a.position.y != c.position.y;
    // The horizontal texture coordinate may change only along x and the vertical one only along y,
    // so that columns and rows can be sampled apart. A picture turned by its texture coordinates
    // is refused.
    const bool alongSides = b.tex_coord.x == c.tex_coord.x && b.tex_coord.y == a.tex_coord.y &&
                            d.tex_coord.x == a.tex_coord.x && d.tex_coord.y == c.tex_coord.y;
    return upright && alongSides && SameColor(a.color, b.color) && SameColor(a.color, c.color) &&
           SameColor(a.color, d.color);
}

void DrawStretchedPictures(const PixelTarget& target, const SDL_Vertex* vertices, std::uint32_t count,
                           const Bitmap& picture, bool white) {
    if (picture.Empty()) return;
    // Shared by all the pictures of the call, so that the buffers are not allocated anew for each.
    std::vector<Tap> columns;
    std::vector<Tap> rows;
    for (std::uint32_t i = 0; i + 5 < count; i += 6)
        DrawStretchedPicture(target, vertices + i, picture, white, columns, rows);
}

bool IsWhite(const Bitmap& picture) {
    const std::vector<std::uint8_t>& rgba = picture.Pixels();
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // The bitwise and is 255 only if all three channels are. Alpha does not count, and a
        // picture without pixels passes as white.
        if ((rgba[i] & rgba[i + 1] & rgba[i + 2]) != 255) return false;
    }
    return true;
}

}  // namespace engine
