#include "Engine/Backends/TextureCache.h"

#include "Engine/Backends/Placeholder.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Sprite.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine {

// A sprite's texture in one context, and the picture being made for it.
struct SpriteTexture : Sprite::BackendData {
    uint64_t contextSerial = 0;
    GlTexture texture;
    // The size an SVG was rasterised at (zero for a PNG or a stand-in).
    Vector2 rasterPixels;
    // Whether a picture (or its stand-in) was made for the texture.
    bool made = false;
    std::shared_ptr<PendingPicture> pending;
    Vector2 pendingPixels;
    bool pendingMipmaps = false;
    uint64_t lastDrawn = 0;
    // What its texture and the pixels of the picture being made hold.
    size_t bytes = 0;
    std::shared_ptr<SpriteTextureLedger> ledger;

    ~SpriteTexture() override;
    void SetBytes(size_t held);
};

// The sprite textures of one context and what they hold (GL thread only).
struct SpriteTextureLedger {
    std::vector<SpriteTexture*> entries;
    size_t bytes = 0;
};

SpriteTexture::~SpriteTexture() {
    if (!ledger) return;
    ledger->bytes -= bytes;
    std::erase(ledger->entries, this);
}

void SpriteTexture::SetBytes(size_t held) {
    ledger->bytes = ledger->bytes - bytes + held;
    bytes = held;
}

namespace {

// A drawn size grows past the texture's by this much before an SVG is rasterised again.
constexpr float VectorRegrowth = 1.25f;
// A picture drawn at less than this share of its own size gets smaller copies (mipmaps); one
// drawn at about its size or larger would only pay for them.
constexpr float MipmapBelow = 0.5f;

// Whole pixels, at least one, at most the largest side (keeping the aspect).
Vector2 RasterSize(Vector2 wanted) {
    Vector2 size{std::max(1.0f, std::ceil(wanted.x)), std::max(1.0f, std::ceil(wanted.y))};
    const float largest = std::max(size.x, size.y);
    if (largest > TextureCache::MaxVectorSide) size = size * (TextureCache::MaxVectorSide / largest);
    return {std::max(1.0f, std::round(size.x)), std::max(1.0f, std::round(size.y))};
}

bool WantsMipmaps(const Sprite& sprite, Vector2 wanted) {
    const Vector2 own = sprite.PixelSize();
    return !sprite.IsVector() && wanted.x < own.x * MipmapBelow && wanted.y < own.y * MipmapBelow;
}

size_t TextureBytes(const GlTexture& texture, bool mipmaps) {
    const size_t base = static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()) * 4;
    return mipmaps ? base + base / 3 : base;
}

std::string TextKey(const TextRequest& request) {
    return request.font + '\x1f' + std::to_string(request.pixelSize) + '\x1f' + std::to_string(request.boxWidth) + '\x1f' +
           std::to_string(request.boxHeight) + '\x1f' + std::to_string(request.smallestPixelSize) + '\x1f' +
           std::to_string(static_cast<int>(request.alignment)) + '\x1f' + request.text;
}

}  // namespace

TextureCache::TextureCache(FontLibrary& fonts, std::shared_ptr<const bool> contextAlive, uint64_t contextSerial,
                           int rasteriserThreads)
    : fonts(fonts),
      contextAlive(std::move(contextAlive)),
      contextSerial(contextSerial),
      ledger(std::make_shared<SpriteTextureLedger>()),
      rasteriser(rasteriserThreads) {}

TextureCache::~TextureCache() = default;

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

SpriteTexture* TextureCache::Current(const Sprite& sprite) const {
    auto* data = dynamic_cast<SpriteTexture*>(sprite.GetBackendData());
    return data && data->contextSerial == contextSerial ? data : nullptr;
}

SpriteTexture& TextureCache::Request(const Sprite& sprite, Vector2 drawnPixels) {
    SpriteTexture* data = Current(sprite);
    if (!data) {
        auto fresh = std::make_unique<SpriteTexture>();
        fresh->contextSerial = contextSerial;
        fresh->ledger = ledger;
        ledger->entries.push_back(fresh.get());
        data = fresh.get();
        sprite.SetBackendData(std::move(fresh));
    }
    data->lastDrawn = frame;
    if (data->pending) return *data;
    const Vector2 wanted = drawnPixels.x > 0 && drawnPixels.y > 0 ? drawnPixels : sprite.PixelSize();
    const bool outgrown = data->made && sprite.IsVector() && data->texture.Valid() &&
                          (wanted.x > data->rasterPixels.x * VectorRegrowth || wanted.y > data->rasterPixels.y * VectorRegrowth) &&
                          std::max(data->rasterPixels.x, data->rasterPixels.y) < MaxVectorSide;
    if (data->made && !outgrown) return *data;
    data->pendingMipmaps = WantsMipmaps(sprite, wanted);
    if (const auto& file = sprite.PictureFile()) {
        data->pendingPixels = sprite.IsVector() ? RasterSize(wanted) : Vector2{};
        data->pending = rasteriser.Queue(*file, sprite.IsVector(), data->pendingPixels);
        // The pixels being made count from now, so that pictures made and never drawn keep to the budget too.
        const Vector2 pixels = sprite.IsVector() ? data->pendingPixels : sprite.PixelSize();
        data->SetBytes(data->bytes + static_cast<size_t>(pixels.x) * static_cast<size_t>(pixels.y) * 4);
    } else {
        // A stand-in is drawn with the fonts, which belong to this thread.
        if (reportedPictures.insert(sprite.Name()).second) {
            Log::Warning("The sprite {0} has no picture (Assets/{0}.svg); it is drawn as a stand-in.", sprite.Name());
        }
        data->texture = StandIn(sprite, data->pendingMipmaps);
        data->made = true;
        data->SetBytes(TextureBytes(data->texture, data->pendingMipmaps));
    }
    return *data;
}

void TextureCache::Finish(const Sprite& sprite, SpriteTexture& data) {
    const std::shared_ptr<PendingPicture> picture = std::move(data.pending);
    GlTexture texture;
    if (SDL_Surface* surface = picture->Surface()) texture = GlTexture(contextAlive, *surface, data.pendingMipmaps);
    if (texture.Valid()) {
        data.rasterPixels = data.pendingPixels;
    } else {
        if (reportedPictures.insert(sprite.Name()).second) {
            Log::Warning("The picture {0} could not be read ({1}); it is drawn as a placeholder.", sprite.Name(), picture->Error());
        }
        texture = StandIn(sprite, data.pendingMipmaps);
        data.rasterPixels = {};
    }
    data.texture = std::move(texture);
    data.made = true;
    data.SetBytes(TextureBytes(data.texture, data.pendingMipmaps));
}

GlTexture TextureCache::StandIn(const Sprite& sprite, bool mipmaps) {
    const Vector2 size = sprite.PixelSize();
    SDL_Surface* placeholder = Placeholder::Create(sprite.Name(), static_cast<int>(std::lround(size.x)),
                                                   static_cast<int>(std::lround(size.y)), fonts);
    if (!placeholder) return {};
    GlTexture texture(contextAlive, *placeholder, mipmaps);
    SDL_FreeSurface(placeholder);
    return texture;
}

const GlTexture* TextureCache::ForSprite(const Sprite& sprite, Vector2 drawnPixels, bool waitForIt) {
    SpriteTexture& data = Request(sprite, drawnPixels);
    if (data.pending) {
        if (!data.pending->Done() && latePicturesAllowed && !waitForIt) {
            // A grown picture being made again is drawn from the smaller one meanwhile.
            if (!data.made) return nullptr;
            return data.texture.Valid() ? &data.texture : &White();
        }
        rasteriser.Wait(*data.pending);
        Finish(sprite, data);
    }
    return data.texture.Valid() ? &data.texture : &White();
}

void TextureCache::Prepare(const Sprite& sprite, Vector2 drawnPixels) { Request(sprite, drawnPixels); }

bool TextureCache::HasTexture(const Sprite& sprite) const {
    const SpriteTexture* data = Current(sprite);
    return data && data->made && data->texture.Valid();
}

size_t TextureCache::SpriteBytes() const { return ledger->bytes; }

void TextureCache::KeepWithinBudget() {
    if (ledger->bytes <= budgetBytes) return;
    dropOrder.clear();
    for (SpriteTexture* entry : ledger->entries) {
        if (entry->bytes > 0 && entry->lastDrawn < frame) dropOrder.push_back(entry);
    }
    std::sort(dropOrder.begin(), dropOrder.end(),
              [](const SpriteTexture* a, const SpriteTexture* b) { return a->lastDrawn < b->lastDrawn; });
    for (SpriteTexture* entry : dropOrder) {
        if (ledger->bytes <= budgetBytes) break;
        entry->SetBytes(0);
        entry->texture = {};
        entry->pending.reset();
        entry->made = false;
        entry->rasterPixels = {};
    }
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
    KeepWithinBudget();
    ++frame;
    std::erase_if(texts, [this](const auto& entry) { return frame - entry.second.lastUsed > TextKeepFrames; });
}

}  // namespace Engine
