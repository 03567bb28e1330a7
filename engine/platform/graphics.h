#pragma once
// Drawing on the display's renderer in screen pixels of the logical size, y up from the
// bottom-left corner (the convention of cameras and pointer positions). Triangles carry a
// colour per corner and, with a bitmap, texture coordinates (0..1, v down the bitmap).
// Calls are kept and drawn at Flush. On a target that keeps its pixels between frames (see
// SetRetained), Flush draws only the areas where the frame differs from the previous one: an
// unchanged frame costs next to nothing, and the pixels are those of a full redraw.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

class Graphics {
public:
    Graphics(SDL_Renderer* renderer, int logicalWidth, int logicalHeight);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Clear(Color color);
    void FillRect(Rect rect, Color color);
    // Every three vertices make one triangle, blended over what is drawn.
    void DrawTriangles(const std::vector<Vertex>& vertices, const Bitmap* texture = nullptr);
    // A picture made once per key and kept while it is drawn every frame (see EndFrame): `paint`
    // gives its triangles in pixels about its centre (y up), drawn once into a texture `size`
    // pixels large plus a pixel of margin; each draw copies that texture centred on `center`,
    // turned counter-clockwise by `degrees` and multiplied by `tint`. A copy costs many times less
    // than filling the same triangles again. Returns false,
    // drawing nothing, for a picture that with its margin is larger than the screen: a texture
    // that large does not come out on the software renderer.
    bool DrawCached(std::uint64_t key, Vector2 size, const std::function<std::vector<Vertex>()>& paint, Vector2 center,
                    float degrees, Color tint);
    // The software renderer's own surface (32-bit RGBA), into which untextured triangles and
    // stretched pictures are then drawn directly (see span_raster.h); nullptr draws all through
    // the renderer.
    void SetTarget(SDL_Surface* surface) { target_ = surface; }
    // Drawing is limited to the rectangle until ClearClip.
    void SetClip(Rect rect);
    void ClearClip();
    // Draws the calls made since the previous Flush; nothing when none was made.
    void Flush();
    // Whether the target keeps what was drawn until the next frame (a software surface does;
    // a window's swapped buffers do not), so that unchanged areas can be left as they are.
    void SetRetained(bool retained) { retained_ = retained; }
    // The screen areas the last Flush drew (the whole screen when not retained).
    const std::vector<SDL_Rect>& ChangedAreas() const { return areas_; }
    // Frees the textures of bitmaps not drawn since the previous call (once per frame).
    void EndFrame();

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        bool used = false;
        // The pixels, for drawing them directly into the target; white: every pixel is white.
        Bitmap bitmap;
        bool white = false;
    };
    SDL_Texture* TextureFor(const Bitmap& bitmap);
    void Paint(int width, int height, const std::vector<Vertex>& vertices, CachedTexture& into);
    void ToSdlVertices(const std::vector<Vertex>& vertices, float targetHeight);
    void Record(DrawCall call, bool withVertices = false);
    void Replay(const SDL_Rect& area, bool wholeScreen);
    void DrawRectanglesIn(const DrawCall& call, const SDL_Rect& clip);
    // Draws the triangles straight into the target; false where the renderer has to.
    bool DrawDirectly(const DrawCall& call, const SDL_Rect& clip);
    bool DrawTurnedDirectly(const DrawCall& call, const SDL_Rect& clip);
    float FlipY(float y) const { return static_cast<float>(height_) - y; }

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    int width_;
    int height_;
    bool retained_ = false;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> converted_;  // reused for every call's vertices
    DrawList frame_;
    DrawList previous_;
    bool previousDrawn_ = false;
    std::vector<SDL_Rect> areas_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;        // by bitmap id
    std::unordered_map<std::uint64_t, CachedTexture> paintedTextures_;  // by DrawCached key
};

}  // namespace engine
