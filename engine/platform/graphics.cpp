/*
 * Turns drawing requests into recorded DrawCalls and draws them later, in the recorded order,
 * through the SDL renderer or by writing the target surface's pixels. The drawing methods end in
 * Record, which adds to frame_; Flush picks the areas to draw, runs Replay over each and swaps
 * frame_ with previous_ for the next comparison. Recorded calls hold raw texture pointers from two
 * caches, whose entries are marked used while recording and swept by EndFrame, so a frame's Flush
 * belongs before its EndFrame. Between calls the renderer's draw blend mode has to be
 * SDL_BLENDMODE_BLEND, on which untextured triangles and translucent fills rely.
 */
#include "engine/platform/graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/span_raster.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    const Color32 c32 = Color32::FromColor(c);
    return {c32.r, c32.g, c32.b, c32.a};
}

// In pixels. DrawCached shifts the picture by this much when it is painted and shifts the copy
// back by as much, so for an upright copy the two cancel out.
constexpr float kPaintOffset = 0.27f;

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer, int logicalWidth, int logicalHeight)
    : renderer_(renderer), width_(logicalWidth), height_(logicalHeight) {}

// Only the textures are owned here. SDL frees a renderer's textures along with it, so this has to
// run while the renderer still exists.
Graphics::~Graphics() {
    for (auto* cache : {&textures_, &paintedTextures_}) {
        for (auto& [id, cached] : *cache) SDL_DestroyTexture(cached.texture);
    }
}

void Graphics::Clear(Color color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Clear;
    call.color = ToSdl(color);
    Record(call);
}

void Graphics::FillRect(Rect rect, Color color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Fill;
    call.color = ToSdl(color);
    // The rectangle's upper edge becomes its smallest y: on a screen 100 high, a YMax of 30 gives
    // area.y 70.
    call.area = {rect.x, FlipY(rect.YMax()), rect.width, rect.height};
    Record(call);
}

// Overwrites converted_, so the result must be used before the next conversion. The height is the
// screen's for recorded calls and the texture's in Paint. Vertices after the last whole triangle
// are dropped: of 7, 6 are kept.
void Graphics::ToSdlVertices(const std::vector<Vertex>& vertices, float targetHeight) {
    converted_.clear();
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        for (std::size_t k = i; k < i + 3; ++k) {
            const Vertex& v = vertices[k];
            converted_.push_back({{v.position.x, targetHeight - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        }
    }
}

void Graphics::DrawTriangles(const std::vector<Vertex>& vertices, const Bitmap* texture) {
    if (vertices.size() < 3) return;
    DrawCall call;
    call.kind = DrawCall::Kind::Triangles;
    if (texture && !texture->Empty()) {
        call.texture = TextureFor(*texture);
        call.source = texture->Id();
    }
    ToSdlVertices(vertices, static_cast<float>(height_));
    // Only direct drawing needs to know this, so without a target the check is skipped. One group
    // of six that is no stretched picture sends the whole call to the renderer.
    if (call.texture && target_) {
        call.stretchedPictures = converted_.size() % 6 == 0;
        for (std::size_t i = 0; call.stretchedPictures && i < converted_.size(); i += 6) {
            call.stretchedPictures = IsStretchedPicture(converted_.data() + i);
        }
    }
    Record(call, true);
}

// Stamps the clip in force now, so a later SetClip or ClearClip leaves the calls already recorded
// alone. Begin has to come before the frame's first Add, since it gives the list the screen that
// bounds the calls.
void Graphics::Record(DrawCall call, bool withVertices) {
    if (frame_.Empty()) frame_.Begin(width_, height_);
    call.clipped = clipped_;
    call.clip = clip_;
    if (!withVertices) {
        frame_.Add(call);
        return;
    }
    frame_.Add(call, converted_.data(), static_cast<std::uint32_t>(converted_.size()));
}

void Graphics::Flush() {
    // An empty frame leaves previous_ and areas_ as they were, so the next frame is still compared
    // with the last one drawn.
    if (frame_.Empty()) return;
    const SDL_Rect screen{0, 0, width_, height_};
    // Comparing needs both a target that kept its pixels and a frame drawn on it before; otherwise
    // the whole screen is one area.
    if (retained_ && previousDrawn_) {
        frame_.ChangedAreas(previous_, areas_);
    } else {
        areas_.assign(1, screen);
    }
    for (const SDL_Rect& area : areas_) Replay(area, SDL_RectEquals(&area, &screen));
    // Replay leaves its own clip on the renderer; this puts back the one set by SetClip, or none.
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    // The frame just drawn becomes the one to compare with, and the older list, now in frame_, is
    // emptied for the next calls.
    std::swap(frame_, previous_);
    frame_.Clear();
    previousDrawn_ = true;
}

void Graphics::DrawRectanglesIn(const DrawCall& call, const SDL_Rect& clip) {
    // Many small rectangles over the screen (particles): only the runs of those in the area.
    const SDL_Vertex* vertices = frame_.Vertices(call);
    const float left = static_cast<float>(clip.x), top = static_cast<float>(clip.y);
    const float right = left + clip.w, bottom = top + clip.h;
    std::uint32_t runStart = 0;
    std::uint32_t runLength = 0;
    // Neighbouring rectangles go to the renderer in one call. With rectangles 0, 1 and 3 inside
    // and 2 outside, it draws 12 vertices from 0 and then 6 from 18.
    auto drawRun = [&] {
        if (runLength) SDL_RenderGeometry(renderer_, call.texture, vertices + runStart, static_cast<int>(runLength), nullptr, 0);
        runLength = 0;
    };
    for (std::uint32_t i = 0; i < call.vertexCount; i += 6) {
        // In the order a, b, c, a, c, d the corners a and c are opposite, so they alone give the
        // extent; either may be the left or the upper one. This holds only for calls flagged as
        // rectangles.
        const SDL_FPoint a = vertices[i].position, c = vertices[i + 2].position;
        // One pixel of slack for the renderer's rounding of the edges.
        const bool inside = std::max(a.x, c.x) + 1.0f > left && std::min(a.x, c.x) - 1.0f < right &&
                            std::max(a.y, c.y) + 1.0f > top && std::min(a.y, c.y) - 1.0f < bottom;
        if (!inside) {
            drawRun();
            continue;
        }
        if (!runLength) runStart = i;
        runLength += 6;
    }
    // A run that reaches the last rectangle has none outside after it to end it.
    drawRun();
}

bool Graphics::DrawDirectly(const DrawCall& call, const SDL_Rect& clip) {
    if (!target_ || (call.texture && !call.stretchedPictures)) return false;
    const CachedTexture* picture = nullptr;
    if (call.texture) {
        const auto cached = textures_.find(call.source);
        // The pixels are kept only if a target was set when the texture was made; without them the
        // renderer draws the call.
        if (cached == textures_.end() || cached->second.bitmap.Empty()) return false;
        picture = &cached->second;
    }
    SDL_RenderFlush(renderer_);  // what the renderer was given before goes under these
    // Direct writes do not pass through the renderer's clip, so the clip travels with the target.
    const PixelTarget target{static_cast<std::uint8_t*>(target_->pixels), target_->pitch, clip};
    if (picture) DrawStretchedPictures(target, frame_.Vertices(call), call.vertexCount, picture->bitmap, picture->white);
    else FillTriangles(target, frame_.Vertices(call), call.vertexCount);
    return true;
}

bool Graphics::DrawTurnedDirectly(const DrawCall& call, const SDL_Rect& clip) {
    const auto painted = paintedTextures_.find(call.source);
    if (!target_ || painted == paintedTextures_.end() || painted->second.bitmap.Empty()) return false;
    SDL_RenderFlush(renderer_);
    const PixelTarget target{static_cast<std::uint8_t*>(target_->pixels), target_->pitch, clip};
    // SDL turns a copy about the centre of its rectangle when given no other point, and this does
    // the same. The kept bitmap is one pixel larger on all sides, which leaves its centre where it
    // was.
    const SDL_FPoint centre{call.area.x + call.area.w * 0.5f, call.area.y + call.area.h * 0.5f};
    DrawTurnedPicture(target, painted->second.bitmap, painted->second.white, centre, call.degrees, call.color, call.bounds);
    return true;
}

// Goes through the whole frame for one area, keeping the order because later calls blend over
// earlier ones. Calls whose bounds miss the area are skipped, as are those whose own clip does not
// meet it.
void Graphics::Replay(const SDL_Rect& area, bool wholeScreen) {
    for (const DrawCall& call : frame_.Calls()) {
        if (!SDL_HasIntersection(&call.bounds, &area)) continue;
        SDL_Rect clip = area;
        if (call.clipped && call.kind != DrawCall::Kind::Clear && !SDL_IntersectRect(&call.clip, &area, &clip)) continue;
        // The whole screen is drawn as it was asked; a part of it within its area only.
        const bool unclipped = wholeScreen && (!call.clipped || call.kind == DrawCall::Kind::Clear);
        SDL_RenderSetClipRect(renderer_, unclipped ? nullptr : &clip);
        const SDL_Color& c = call.color;
        switch (call.kind) {
            case DrawCall::Kind::Clear:
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                // SDL_RenderClear ignores the clip and would wipe the unchanged parts of the
                // screen too, so a partial clear has to be a fill.
                if (wholeScreen) {
                    SDL_RenderClear(renderer_);
                } else {
                    // A clear writes its colour as it is, which an unblended fill does too.
                    const SDL_Rect part = area;
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                    SDL_RenderFillRect(renderer_, &part);
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                }
                break;
            case DrawCall::Kind::Fill:
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                // An opaque colour blended gives the colour itself; written without blending, the
                // software renderer fills many times faster.
                if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRectF(renderer_, &call.area);
                if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                break;
            case DrawCall::Kind::Triangles:
                if (DrawDirectly(call, clip)) break;
                if (call.rectangles && !wholeScreen) DrawRectanglesIn(call, clip);
                else SDL_RenderGeometry(renderer_, call.texture, frame_.Vertices(call), static_cast<int>(call.vertexCount), nullptr, 0);
                break;
            case DrawCall::Kind::Copy:
                if (call.degrees != 0.0f && DrawTurnedDirectly(call, clip)) break;
                // The tint is stored in the texture, which copies with other tints share, so it is
                // set before each copy.
                SDL_SetTextureColorMod(call.texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(call.texture, c.a);
                // SDL turns clockwise on a screen whose y runs down; an upright copy takes the plain blit.
                if (call.degrees == 0.0f) SDL_RenderCopyF(renderer_, call.texture, nullptr, &call.area);
                else SDL_RenderCopyExF(renderer_, call.texture, nullptr, &call.area, call.degrees, nullptr, SDL_FLIP_NONE);
                break;
        }
    }
}

// The key has to stand for the size and the painted triangles as well: once the texture exists,
// paint is not called again, and another size under the same key would stretch the old picture. A
// size of 10.2 by 8 gives a texture of 13 by 10.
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
        Paint(width, height, vertices, cached);
        // The entry stays without a texture, so the next call with this key paints again.
        if (!cached.texture) return true;
    }
    DrawCall call;
    call.kind = DrawCall::Kind::Copy;
    call.color = ToSdl(tint);
    // The painted centre lies kPaintOffset right of the texture's middle and, with y up, as much
    // above it. Moving the copy left and down by that amount puts the painted centre on `center`.
    call.area = {center.x - width * 0.5f - kPaintOffset, FlipY(center.y) - height * 0.5f + kPaintOffset,
                 static_cast<float>(width), static_cast<float>(height)};
    // SDL counts degrees clockwise, hence the sign. Tiny angles become exactly 0, which Replay
    // tests for to take the plain copy.
    call.degrees = std::fabs(degrees) < 1e-3f ? 0.0f : -degrees;
    call.source = key;
    call.texture = cached.texture;
    Record(call);
    return true;
}

// Draws at once instead of recording, and puts the former render target back at the end. On
// failure `into` keeps no texture.
void Graphics::Paint(int width, int height, const std::vector<Vertex>& vertices, CachedTexture& into) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Log::Error(std::string("A texture could not be made: ") + SDL_GetError());
        return;
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    // Clear white: white triangles blended over it keep white and leave their coverage as alpha,
    // to be blended once when the texture is copied.
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
    SDL_RenderClear(renderer_);
    // Drawn now, while the texture is the target.
    ToSdlVertices(vertices, static_cast<float>(height));
    SDL_RenderGeometry(renderer_, nullptr, converted_.data(), static_cast<int>(converted_.size()), nullptr, 0);
    if (target_) {
        // Kept for turned copies, which are drawn directly into the target, with a transparent
        // border around them (see DrawTurnedPicture).
        const int padded = width + 2;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(padded) * (height + 2) * 4, 255);
        // The border is white with alpha 0, so filtering at the picture's edge fades it without
        // darkening it, and the border does not keep IsWhite from holding.
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
        const int row = padded * 4;
        // Reads the current render target, so it must come before the target is put back. The
        // offset skips the border's first row and first pixel: at width 10 a row is 48 bytes and
        // reading starts at byte 52. If it fails, the bitmap stays empty and turned copies go
        // through the renderer.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data() + row + 4, row) == 0) {
            into.bitmap = Bitmap(padded, height + 2, std::move(pixels));
            into.white = IsWhite(into.bitmap);
        }
    }
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    into.texture = texture;
}

// Takes effect for calls recorded from here on; the renderer's own clip changes at Flush.
void Graphics::SetClip(Rect rect) {
    clip_ = {static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(FlipY(rect.YMax()))),
             static_cast<int>(std::ceil(rect.width)), static_cast<int>(std::ceil(rect.height))};
    clipped_ = true;
}

void Graphics::ClearClip() { clipped_ = false; }

// Pixels are uploaded once per id, so a bitmap whose pixels change needs a new id to be seen.
// After a failure the entry stays without a texture and the next use tries again.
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
    if (target_) {
        cached.bitmap = bitmap;
        cached.white = IsWhite(bitmap);
    }
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    return cached.texture;
}

// An entry survives the call that follows its use, which resets the mark, and goes at the next one
// if it was not used in between. The mark is set when a call is recorded, not when it is drawn.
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
