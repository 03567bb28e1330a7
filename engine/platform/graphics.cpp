#include "engine/platform/graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    const Color32 c32 = Color32::FromColor(c);
    return {c32.r, c32.g, c32.b, c32.a};
}

constexpr float kPaintOffset = 0.27f;

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer, int logicalWidth, int logicalHeight)
    : renderer_(renderer), width_(logicalWidth), height_(logicalHeight) {}

Graphics::~Graphics() {
    for (auto* cache : {&textures_, &paintedTextures_}) {
        for (auto& [id, cached] : *cache) SDL_DestroyTexture(cached.texture);
    }
}

void Graphics::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Graphics::FillRect(Rect rect, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect area{rect.x, FlipY(rect.YMax()), rect.width, rect.height};
    // An opaque colour blended gives the colour itself; written without blending, the software
    // renderer fills many times faster.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &area);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Graphics::DrawTriangles(const std::vector<Vertex>& vertices, const Bitmap* texture) {
    if (vertices.size() < 3) return;
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size() - vertices.size() % 3);
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        for (std::size_t k = i; k < i + 3; ++k) {
            const Vertex& v = vertices[k];
            converted.push_back({{v.position.x, FlipY(v.position.y)}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        }
    }
    SDL_Texture* sdlTexture = texture && !texture->Empty() ? TextureFor(*texture) : nullptr;
    SDL_RenderGeometry(renderer_, sdlTexture, converted.data(), static_cast<int>(converted.size()), nullptr, 0);
}

bool Graphics::DrawCached(std::uint64_t key, Vector2 size, const std::function<std::vector<Vertex>()>& paint,
                          Vector2 center, float degrees, Color tint) {
    constexpr int kMargin = 1;  // room for a soft edge past the size
    const int width = static_cast<int>(std::ceil(size.x)) + 2 * kMargin;
    const int height = static_cast<int>(std::ceil(size.y)) + 2 * kMargin;
    if (width > width_ || height > height_) return false;
    CachedTexture& cached = paintedTextures_[key];
    cached.used = true;
    if (!cached.texture) {
        std::vector<Vertex> vertices = paint();
        // Off the pixel centres: a fan's inner edges through them would leave unfilled pixels.
        for (Vertex& v : vertices) v.position += Vector2(width * 0.5f + kPaintOffset, height * 0.5f + kPaintOffset);
        cached.texture = Paint(width, height, vertices);
        if (!cached.texture) return true;
    }
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(cached.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached.texture, c.a);
    const SDL_FRect area{center.x - width * 0.5f - kPaintOffset, FlipY(center.y) - height * 0.5f + kPaintOffset,
                         static_cast<float>(width), static_cast<float>(height)};
    // SDL turns clockwise on a screen whose y runs down; an upright copy takes the plain blit.
    if (std::fabs(degrees) < 1e-3f) SDL_RenderCopyF(renderer_, cached.texture, nullptr, &area);
    else SDL_RenderCopyExF(renderer_, cached.texture, nullptr, &area, -degrees, nullptr, SDL_FLIP_NONE);
    return true;
}

SDL_Texture* Graphics::Paint(int width, int height, const std::vector<Vertex>& vertices) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Log::Error(std::string("A texture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    // Clear white: white triangles blended over it keep white and leave their coverage as alpha,
    // to be blended once when the texture is copied.
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
    SDL_RenderClear(renderer_);
    const int screenHeight = height_;
    height_ = height;
    DrawTriangles(vertices);
    height_ = screenHeight;
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void Graphics::SetClip(Rect rect) {
    const SDL_Rect area{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(FlipY(rect.YMax()))),
                        static_cast<int>(std::ceil(rect.width)), static_cast<int>(std::ceil(rect.height))};
    SDL_RenderSetClipRect(renderer_, &area);
}

void Graphics::ClearClip() { SDL_RenderSetClipRect(renderer_, nullptr); }

SDL_Texture* Graphics::TextureFor(const Bitmap& bitmap) {
    CachedTexture& cached = textures_[bitmap.Id()];
    cached.used = true;
    if (cached.texture) return cached.texture;
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.Width(),
                                       bitmap.Height());
    if (!cached.texture) {
        Log::Error(std::string("A texture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(cached.texture, nullptr, bitmap.Pixels().data(), bitmap.Width() * 4);
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    return cached.texture;
}

void Graphics::EndFrame() {
    for (auto* cache : {&textures_, &paintedTextures_}) {
        for (auto it = cache->begin(); it != cache->end();) {
            if (!it->second.used) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = cache->erase(it);
            } else {
                it->second.used = false;
                ++it;
            }
        }
    }
}

}  // namespace engine
