#include "Engine/Backends/Placeholder.h"

#include "Engine/Backends/FontLibrary.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

// 32-bit FNV-1a. The multiplication wraps by design, and the result does not depend on the
// platform, as std::hash may.
uint32_t Hash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Expects a hue from 0 up to 360. Each 60 degree sector picks which channels get c and x, and m
// lifts them to the wanted value. Hue 90, saturation 0.5, value 0.8: c = 0.4, h = 1.5, x = 0.2, m
// = 0.4, giving (0.6, 0.8, 0.4).
Color FromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = hue / 60.0f;
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (h < 1) { r = c; g = x; }
    else if (h < 2) { r = x; g = c; }
    else if (h < 3) { g = c; b = x; }
    else if (h < 4) { g = x; b = c; }
    else if (h < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const float m = value - c;
    return {r + m, g + m, b + m, 1};
}

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Signed distance from a point to a rounded rectangle centred at the origin (negative inside).
float RoundedDistance(float px, float py, float halfWidth, float halfHeight, float radius) {
    // With half sizes of 50 and a radius of 12, the middle of the right edge (50, 0) gives qx = 12
    // and qy = -38, so the distance is 12 + 0 - 12 = 0; the centre gives -38 - 12 = -50.
    const float qx = std::fabs(px) - halfWidth + radius;
    const float qy = std::fabs(py) - halfHeight + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

void WriteLabel(SDL_Surface& target, const std::string& resourcePath, FontLibrary& fonts) {
    const std::string label = Placeholder::Label(resourcePath);
    const int maxWidth = target.w * 9 / 10;
    const int maxHeight = target.h * 8 / 10;
    if (label.empty() || maxWidth < 4 || maxHeight < 4) return;
    int size = std::clamp(std::min(target.h / 4, target.w / 5), 6, 72);
    SDL_Surface* text = nullptr;
    while (true) {
        text = fonts.Render(FontLibrary::DefaultFont, size, label, maxWidth, LineAlignment::Center);
        // Shrinks by a fifth until the text fits, for example 25, 20, 16, 12, 9, 7, 5. At 6 or
        // below the text is kept even if it is too large, and the blit crops it.
        if (!text || (text->w <= maxWidth && text->h <= maxHeight) || size <= 6) break;
        SDL_FreeSurface(text);
        text = nullptr;
        size = size * 4 / 5;
    }
    if (!text) return;
    const Color ink = Placeholder::TextColor(resourcePath);
    // The text is rendered white, so multiplying by the ink colour yields exactly that ink.
    SDL_SetSurfaceColorMod(text, Byte(ink.r), Byte(ink.g), Byte(ink.b));
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    // Crops equally on both sides: text 220 wide with 180 allowed starts at 20 in the source.
    SDL_Rect source{std::max(0, (text->w - maxWidth) / 2), std::max(0, (text->h - maxHeight) / 2), std::min(text->w, maxWidth),
                    std::min(text->h, maxHeight)};
    SDL_Rect place{(target.w - source.w) / 2, (target.h - source.h) / 2, source.w, source.h};
    SDL_BlitSurface(text, &source, &target, &place);
    SDL_FreeSurface(text);
}

}  // namespace

Color Placeholder::FillColor(std::string_view name) {
    const uint32_t hash = Hash(name);
    const float hue = static_cast<float>(hash % 360);
    // The shifts take other bits of the hash than the hue's remainder does. Saturation stays
    // within 0.45 to 0.69 and value within 0.70 to 0.89, so fills are neither grey nor very dark.
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 25) / 100.0f;
    const float value = 0.70f + static_cast<float>((hash >> 17) % 20) / 100.0f;
    return FromHsv(hue, saturation, value);
}

Color Placeholder::RimColor(std::string_view name) {
    const Color fill = FillColor(name);
    return {fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, 1};
}

Color Placeholder::TextColor(std::string_view name) {
    const Color fill = FillColor(name);
    const float luminance = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
    return luminance > 0.55f ? Color{0.08f, 0.08f, 0.1f, 1} : Color{1, 1, 1, 1};
}

// The file name read as words, so that a long name wraps between them rather than inside one.
std::string Placeholder::Label(std::string_view resourcePath) {
    const size_t slash = resourcePath.find_last_of('/');
    std::string label(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

SDL_Surface* Placeholder::Create(const std::string& resourcePath, int width, int height, FontLibrary& fonts) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (std::max(width, height) > MaxSide) {
        // Keeps the proportions: 4096x1024 becomes 2048x512. The lower bound of 1 matters for thin
        // strips, whose short side could round to 0.
        const float scale = static_cast<float>(MaxSide) / static_cast<float>(std::max(width, height));
        width = std::max(1, static_cast<int>(std::lround(width * scale)));
        height = std::max(1, static_cast<int>(std::lround(height * scale)));
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;

    const Color fill = FillColor(resourcePath);
    const Color rim = RimColor(resourcePath);
    const float halfWidth = width * 0.5f;
    const float halfHeight = height * 0.5f;
    const float radius = std::max(1.0f, std::min(width, height) * 0.12f);
    const float rimWidth = std::max(1.5f, std::min(width, height) * 0.03f);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const float d = RoundedDistance(x + 0.5f - halfWidth, y + 0.5f - halfHeight, halfWidth, halfHeight, radius);
            // Anti-aliased outer edge, and a rim blended into the fill over one pixel.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // Zero in the rim and one in the fill: with a rim of 3 pixels it rises from 0 at d =
            // -2.5 to 1 at d = -3.5.
            const float inner = std::clamp(-d - rimWidth + 0.5f, 0.0f, 1.0f);
            const Color c = Color::Lerp(rim, fill, inner);
            uint8_t* pixel = row + x * 4;
            pixel[0] = Byte(c.r);
            pixel[1] = Byte(c.g);
            pixel[2] = Byte(c.b);
            pixel[3] = Byte(coverage);
        }
    }
    SDL_UnlockSurface(surface);
    // Only after unlocking, since SDL refuses to blit to a locked surface.
    WriteLabel(*surface, resourcePath, fonts);
    return surface;
}

}  // namespace Engine
