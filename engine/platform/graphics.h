#pragma once
// Drawing on the display's renderer in screen pixels of the logical size, y up from the
// bottom-left corner (the convention of cameras and pointer positions). Triangles carry a
// colour per corner and, with a bitmap, texture coordinates (0..1, v down the bitmap).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/platform/bitmap.h"

struct SDL_Renderer;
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
    // Drawing is limited to the rectangle until ClearClip.
    void SetClip(Rect rect);
    void ClearClip();
    // Frees the textures of bitmaps not drawn since the previous call (once per frame).
    void EndFrame();

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    SDL_Texture* TextureFor(const Bitmap& bitmap);
    float FlipY(float y) const { return static_cast<float>(height_) - y; }

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
};

}  // namespace engine
