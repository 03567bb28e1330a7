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

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer, int logicalWidth, int logicalHeight)
    : renderer_(renderer), width_(logicalWidth), height_(logicalHeight) {}

Graphics::~Graphics() {
    for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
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
    SDL_RenderFillRectF(renderer_, &area);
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
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
