#pragma once

#include "Engine/Backends/FontLibrary.h"
#include "Engine/Backends/GlTexture.h"
#include "Engine/Backends/UiTextLayout.h"
#include "Engine/Core/Vector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine {

class Sprite;

// A text's texture and the layout it was drawn from.
struct TextTexture {
    GlTexture texture;
    TextLayout layout;
    // Whether its not fitting was logged (once for each text drawn).
    bool reported = false;
};

// The textures of one GL context: sprites (their SVG or PNG through SDL2_image, or a stand-in
// when the picture is missing or unreadable), text, and two built-in pictures. Sprite textures
// are kept on the sprite itself (its backend data) and remade when a new context starts; text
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
    // Largest side an SVG is rasterised at (GLES 3 guarantees 2048).
    static constexpr int MaxVectorSide = 2048;

    // `drawnPixels` is the size the sprite covers on screen; an SVG is rasterised at it, and
    // again when it is drawn much larger later (never smaller, so a pulsing sprite is made once).
    // Zero means the picture's own size.
    const GlTexture& ForSprite(const Sprite& sprite, Vector2 drawnPixels = {});
    // The text laid out in its box (see LayOut); nullptr for empty text or without a font.
    TextTexture* ForText(const TextRequest& request);

    void EndFrame();

private:
    struct CachedText {
        TextTexture text;
        uint64_t lastUsed = 0;
    };

    GlTexture Load(const Sprite& sprite, Vector2 rasterPixels);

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
