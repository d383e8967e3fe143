#pragma once

#include "Engine/Backends/FontLibrary.h"
#include "Engine/Backends/GlTexture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine {

class Sprite;

// A piece of text to draw: the texture is cached under all of these.
struct TextRequest {
    std::string font;
    int pixelSize = 16;
    std::string text;
    // Line width in pixels; 0 breaks lines only at '\n'.
    int wrapWidth = 0;
    LineAlignment alignment = LineAlignment::Left;
};

// The textures of one GL context: sprites (their PNG through SDL2_image, or a placeholder when
// the picture is missing or unreadable), text, and two built-in pictures. Sprite textures are
// kept on the sprite itself (its backend data) and remade when a new context starts; text
// textures are dropped when they have not been drawn for a while.
class TextureCache {
public:
    // Frames a text texture is kept without being drawn.
    static constexpr uint64_t TextKeepFrames = 30;

    TextureCache(FontLibrary& fonts, std::shared_ptr<const bool> contextAlive, uint64_t contextSerial);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A single opaque white pixel (untextured shapes).
    const GlTexture& White();
    // A soft two-tone stripe that repeats (lines drawn with a tiled material).
    const GlTexture& Stripes();
    const GlTexture& ForSprite(const Sprite& sprite);
    // nullptr for empty text or without a font.
    const GlTexture* ForText(const TextRequest& request);

    void EndFrame();

private:
    struct CachedText {
        GlTexture texture;
        uint64_t lastUsed = 0;
    };

    GlTexture Load(const Sprite& sprite);

    FontLibrary& fonts;
    std::shared_ptr<const bool> contextAlive;
    uint64_t contextSerial;
    GlTexture white;
    GlTexture stripes;
    std::map<std::string, CachedText> texts;
    std::set<std::string> reportedPictures;
    uint64_t frame = 0;
};

}  // namespace Engine
