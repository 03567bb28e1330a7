#pragma once
// A window without a GPU shows the frame the software renderer drew at the logical size, as the
// headless display does, scaled into the window's own surface (nearest pixel, letterboxed in
// black). Only the areas that changed are scaled and sent to the window, so an idle menu costs
// little. A GL renderer on a software rasteriser would instead redraw and scale every frame on
// all cores.

#include <SDL_rect.h>

#include <vector>

#include "engine/core/vector.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

// Where the logical picture lies in a window surface of another size: scaled to fit, centred.
struct Letterbox {
    Letterbox() = default;
    Letterbox(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight);

    // The window pixels whose centres fall in the logical area (within the picture).
    SDL_Rect WindowArea(const SDL_Rect& area) const;
    // The logical column or row that a window column or row shows, nearest pixel.
    int SourceColumn(int windowX) const;
    int SourceRow(int windowY) const;
    // A point in window pixels in logical pixels.
    Vector2 ToLogical(Vector2 window) const;

    int logicalWidth = 1;
    int logicalHeight = 1;
    float scale = 1.0f;
    SDL_Rect placed{};
};

class WindowPicture {
public:
    WindowPicture(SDL_Window* window, int logicalWidth, int logicalHeight);

    // Scales the areas of `frame` (logical pixels) into the window and shows them; everything,
    // bars included, after the window was resized or uncovered (see Invalidate).
    void Show(SDL_Surface* frame, const std::vector<SDL_Rect>& areas);
    void Invalidate() { stale_ = true; }
    // A point in the window (in its coordinates as events give them) in logical pixels, y down.
    Vector2 ToLogical(float windowX, float windowY) const;
    // Size of the window in its event coordinates.
    Vector2 WindowSize() const;

private:
    void Fit();
    SDL_Rect Scale(SDL_Surface* frame, const SDL_Rect& area);

    SDL_Window* window_;
    int logicalWidth_;
    int logicalHeight_;
    SDL_Surface* surface_ = nullptr;
    bool stale_ = true;
    Letterbox box_;
    std::vector<int> columns_;
    std::vector<SDL_Rect> shown_;
};

}  // namespace engine
