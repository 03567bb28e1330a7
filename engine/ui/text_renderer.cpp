/*
 * Measures and rasterises text through SDL_ttf, with fonts opened on demand and kept in one cache
 * for the whole process. The public functions get their font from FontFor, which starts the
 * library on first use and returns null after a failure; they turn that null into false, a zero
 * size or no bitmap. The cache owns the fonts, so callers must not close them.
 */
#include "engine/ui/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct FontCache {
    bool initialized = false;
    bool failed = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;

    // Fonts have to be closed while the library is still running, hence before TTF_Quit.
    ~FontCache() {
        for (auto& [key, font] : fonts) {
            if (font) TTF_CloseFont(font);
        }
        if (initialized) TTF_Quit();
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

TTF_Font* FontFor(int pixelSize, bool bold) {
    FontCache& cache = Cache();
    // Checked before the lookup, so one failure at some size or weight ends text for the rest of
    // the run, even for fonts already open, and the error is logged once.
    if (cache.failed || pixelSize <= 0) return nullptr;
    if (!cache.initialized) {
        if (TTF_Init() != 0) {
            cache.failed = true;
            Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
            return nullptr;
        }
        cache.initialized = true;
    }
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!font) {
        cache.failed = true;
        Log::Error(std::string("The font could not be opened (is fonts-dejavu-core installed?): ") + TTF_GetError());
        return nullptr;
    }
    cache.fonts[key] = font;
    return font;
}

}  // namespace

// Really opens a font, so the first call may start the library or log the error.
bool TextRenderer::Available() { return FontFor(36, false) != nullptr; }

Vector2 TextRenderer::Measure(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = FontFor(pixelSize, bold);
    int width = 0;
    int height = 0;
    // Empty text has zero height too; LineHeight gives the height of a blank line.
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

float TextRenderer::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = FontFor(pixelSize, bold);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

std::optional<Bitmap> TextRenderer::Render(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = FontFor(pixelSize, bold);
    if (!font || text.empty()) return std::nullopt;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return std::nullopt;
    auto bitmap = Bitmap::FromSurface(rendered);
    // Freed whether or not the conversion gave a bitmap.
    SDL_FreeSurface(rendered);
    return bitmap;
}

}  // namespace engine
