#pragma once
// Triangles drawn straight into the pixels of a software surface, row by row: SDL's own software
// triangles cost several times more per pixel. Pixels whose centres lie inside a triangle are
// drawn (a shared edge gives its pixels to one of its triangles only), colours interpolated
// across it and blended over what is there (source over, as the renderer's blend mode); an
// opaque run of one colour is written without blending. The shapes bring their own soft edges
// as a band of fading alpha.

#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>

#include "engine/platform/bitmap.h"

namespace engine {

// A 32-bit surface of RGBA bytes and the rectangle within it that may be drawn.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    SDL_Rect clip{};
};

// Every three vertices make one triangle of interpolated colours.
void FillTriangles(const PixelTarget& target, const SDL_Vertex* vertices, std::uint32_t count);

// Whether the six vertices are an upright rectangle (a, b, c, a, c, d) of one colour whose
// texture coordinates run along its sides: a picture stretched over the rectangle.
bool IsStretchedPicture(const SDL_Vertex* quad);

// Each six vertices an upright rectangle as IsStretchedPicture says: the part of `picture` its
// texture coordinates name, stretched over it (filtered), multiplied by its colour, blended.
// `white` says that every texel of the picture is white (see IsWhite): only alpha is filtered.
void DrawStretchedPictures(const PixelTarget& target, const SDL_Vertex* vertices, std::uint32_t count,
                           const Bitmap& picture, bool white);

// The picture centred on `centre`, turned clockwise on screen (y down) by `clockwiseDegrees`,
// filtered, multiplied by `tint` and blended, within `bounds` (which hold the turned picture).
// The picture's outermost texels are a transparent border: it is drawn between their centres.
void DrawTurnedPicture(const PixelTarget& target, const Bitmap& picture, bool white, SDL_FPoint centre,
                       float clockwiseDegrees, SDL_Color tint, const SDL_Rect& bounds);

// Whether every pixel of the picture is white, whatever its alpha (a shape drawn in a tint).
bool IsWhite(const Bitmap& picture);

}  // namespace engine
