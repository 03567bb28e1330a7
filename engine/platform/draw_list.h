#pragma once
// The draw calls of one frame, kept so that the next frame can tell which screen areas changed:
// a call that the previous frame made too, in the same order among the others, draws the same
// pixels again, so only the areas of calls that came, went or changed need drawing anew.

#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <vector>

namespace engine {

struct DrawCall {
    enum class Kind : std::uint8_t { Clear, Fill, Triangles, Copy };
    Kind kind = Kind::Fill;
    bool clipped = false;
    SDL_Rect clip{};
    SDL_Color color{};       // the fill's colour or the copy's tint
    SDL_FRect area{};        // the fill's or the copy's rectangle
    float degrees = 0.0f;    // the copy's turn, clockwise on screen
    std::uint64_t source = 0;  // the bitmap's id or the painted picture's key; 0: untextured
    SDL_Texture* texture = nullptr;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    // Triangles that are all upright rectangles, two triangles each (a, b, c, a, c, d), one colour
    // each: the renderer draws each on its own, so a part of them draws the same pixels.
    bool rectangles = false;
    // Textured triangles that are all pictures stretched over upright rectangles (see
    // IsStretchedPicture).
    bool stretchedPictures = false;
    SDL_Rect bounds{};  // every pixel it may touch
    std::uint64_t hash = 0;
};

class DrawList {
public:
    // The screen the calls draw on, which bounds every call.
    void Begin(int width, int height);
    void Add(DrawCall call, const SDL_Vertex* vertices = nullptr, std::uint32_t count = 0);
    bool Empty() const { return calls_.empty(); }

    const std::vector<DrawCall>& Calls() const { return calls_; }
    const SDL_Vertex* Vertices(const DrawCall& call) const { return vertices_.data() + call.firstVertex; }
    // The screen areas where this list's pixels may differ from `previous`'s, as a few rectangles.
    void ChangedAreas(const DrawList& previous, std::vector<SDL_Rect>& areas) const;
    void Clear();

private:
    bool Same(const DrawCall& call, const DrawList& other, const DrawCall& otherCall) const;
    // Adds the pixels a call of this list may touch.
    void AddChange(const DrawCall& call, std::vector<SDL_Rect>& areas) const;
    void JoinAreasOverTurnedCopies(std::vector<SDL_Rect>& areas) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<DrawCall> calls_;
    std::vector<SDL_Vertex> vertices_;
};

// Whether the vertices are upright rectangles of positive size, each two triangles (a, b, c,
// a, c, d) of one colour.
bool AreRectangles(const SDL_Vertex* vertices, std::uint32_t count);

// Adds the rectangle to the areas, joined with those it overlaps; past a few areas it joins the
// one it grows least, so that drawing stays a few passes.
void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect area);

}  // namespace engine
