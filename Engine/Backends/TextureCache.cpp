#include "Engine/Backends/TextureCache.h"

#include "Engine/Backends/Placeholder.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

struct SpriteTexture : Sprite::BackendData {
    uint64_t contextSerial = 0;
    // The size an SVG was rasterised at (zero for a PNG or a stand-in).
    Vector2 rasterPixels;
    GlTexture texture;
};

// A drawn size grows past the texture's by this much before an SVG is rasterised again.
constexpr float VectorRegrowth = 1.25f;

// Whole pixels, at least one, at most the largest side (keeping the aspect).
Vector2 RasterSize(Vector2 wanted) {
    Vector2 size{std::max(1.0f, std::ceil(wanted.x)), std::max(1.0f, std::ceil(wanted.y))};
    const float largest = std::max(size.x, size.y);
    if (largest > TextureCache::MaxVectorSide) size = size * (TextureCache::MaxVectorSide / largest);
    return {std::max(1.0f, std::round(size.x)), std::max(1.0f, std::round(size.y))};
}

SDL_Surface* RasteriseSvg(const std::string& file, Vector2 pixels) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return nullptr;
    SDL_Surface* surface =
        IMG_LoadSizedSVG_RW(source, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    SDL_RWclose(source);
    return surface;
}

std::string TextKey(const TextRequest& request) {
    return request.font + '\x1f' + std::to_string(request.pixelSize) + '\x1f' + std::to_string(request.boxWidth) + '\x1f' +
           std::to_string(request.boxHeight) + '\x1f' + std::to_string(request.smallestPixelSize) + '\x1f' +
           std::to_string(static_cast<int>(request.alignment)) + '\x1f' + request.text;
}

}  // namespace

TextureCache::TextureCache(FontLibrary& fonts, std::shared_ptr<const bool> contextAlive, uint64_t contextSerial)
    : fonts(fonts), contextAlive(std::move(contextAlive)), contextSerial(contextSerial) {}

const GlTexture& TextureCache::White() {
    if (!white.Valid()) {
        const std::array<unsigned char, 4> pixel{255, 255, 255, 255};
        white = GlTexture(contextAlive, 1, 1, pixel.data(), false);
    }
    return white;
}

const GlTexture& TextureCache::Stripes() {
    if (!stripes.Valid()) {
        constexpr int Width = 32;
        std::vector<unsigned char> pixels(Width * 4);
        for (int x = 0; x < Width; ++x) {
            // A smooth light and dark band, so that a moving pattern is visible on any colour.
            const float shade = 0.78f + 0.22f * std::cos(2.0f * 3.14159265f * (x + 0.5f) / Width);
            const auto value = static_cast<unsigned char>(std::lround(shade * 255.0f));
            pixels[x * 4 + 0] = pixels[x * 4 + 1] = pixels[x * 4 + 2] = value;
            pixels[x * 4 + 3] = 255;
        }
        stripes = GlTexture(contextAlive, Width, 1, pixels.data(), false);
    }
    return stripes;
}

GlTexture TextureCache::Load(const Sprite& sprite, Vector2 rasterPixels) {
    if (const auto& file = sprite.PictureFile()) {
        // An SVG is made at the size it is drawn, so it needs no smaller copies.
        SDL_Surface* picture = sprite.IsVector() ? RasteriseSvg(*file, rasterPixels) : IMG_Load(file->c_str());
        if (picture) {
            GlTexture texture(contextAlive, *picture, !sprite.IsVector());
            SDL_FreeSurface(picture);
            if (texture.Valid()) return texture;
        }
        if (reportedPictures.insert(sprite.Name()).second) {
            Log::Warning("The picture {0} could not be read ({1}); it is drawn as a placeholder.", sprite.Name(), IMG_GetError());
        }
    }
    const Vector2 size = sprite.PixelSize();
    SDL_Surface* placeholder = Placeholder::Create(sprite.Name(), static_cast<int>(std::lround(size.x)),
                                                   static_cast<int>(std::lround(size.y)), fonts);
    if (!placeholder) return {};
    GlTexture texture(contextAlive, *placeholder, true);
    SDL_FreeSurface(placeholder);
    return texture;
}

const GlTexture& TextureCache::ForSprite(const Sprite& sprite, Vector2 drawnPixels) {
    auto* data = dynamic_cast<SpriteTexture*>(sprite.GetBackendData());
    const Vector2 wanted = drawnPixels.x > 0 && drawnPixels.y > 0 ? drawnPixels : sprite.PixelSize();
    if (data && data->contextSerial == contextSerial) {
        const bool outgrown = sprite.IsVector() && data->texture.Valid() &&
                              (wanted.x > data->rasterPixels.x * VectorRegrowth || wanted.y > data->rasterPixels.y * VectorRegrowth) &&
                              std::max(data->rasterPixels.x, data->rasterPixels.y) < MaxVectorSide;
        if (!outgrown) return data->texture.Valid() ? data->texture : White();
    }
    auto fresh = std::make_unique<SpriteTexture>();
    fresh->contextSerial = contextSerial;
    if (sprite.IsVector()) fresh->rasterPixels = RasterSize(wanted);
    fresh->texture = Load(sprite, fresh->rasterPixels);
    SpriteTexture& made = *fresh;
    sprite.SetBackendData(std::move(fresh));
    return made.texture.Valid() ? made.texture : White();
}

TextTexture* TextureCache::ForText(const TextRequest& request) {
    if (request.text.empty()) return nullptr;
    const std::string key = TextKey(request);
    if (auto it = texts.find(key); it != texts.end()) {
        it->second.lastUsed = frame;
        return it->second.text.texture.Valid() ? &it->second.text : nullptr;
    }
    CachedText entry;
    entry.lastUsed = frame;
    entry.text.layout = LayOut(fonts, request);
    if (SDL_Surface* surface = fonts.Render(request.font, request.text, entry.text.layout, request.alignment)) {
        entry.text.texture = GlTexture(contextAlive, *surface, false);
        SDL_FreeSurface(surface);
    }
    auto& stored = texts[key] = std::move(entry);
    return stored.text.texture.Valid() ? &stored.text : nullptr;
}

void TextureCache::EndFrame() {
    ++frame;
    std::erase_if(texts, [this](const auto& entry) { return frame - entry.second.lastUsed > TextKeepFrames; });
}

}  // namespace Engine
