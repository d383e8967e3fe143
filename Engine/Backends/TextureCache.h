#pragma once

#include "Engine/Backends/FontLibrary.h"
#include "Engine/Backends/GlTexture.h"
#include "Engine/Backends/PictureRasteriser.h"
#include "Engine/Backends/UiTextLayout.h"
#include "Engine/Core/Vector.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class Sprite;
struct SpriteTexture;
struct SpriteTextureLedger;

// A text's texture and the layout it was drawn from.
struct TextTexture {
    GlTexture texture;
    TextLayout layout;
    // Whether its not fitting was logged (once for each text drawn).
    bool reported = false;
};

// The textures of one GL context: sprites (their SVG or PNG through SDL2_image, or a stand-in
// when the picture is missing or unreadable), text, and two built-in pictures. Sprite textures
// are kept on the sprite itself (its backend data) and remade when a new context starts; while
// they hold more than the budget, those drawn longest ago are let go (and made again when drawn).
// Text textures are dropped when they have not been drawn for a while.
//
// Pictures are read and rasterised by worker threads: Prepare queues one, and ForSprite uploads
// it when it is drawn, waiting for it unless late pictures are allowed.
class TextureCache {
public:
    // Frames a text texture is kept without being drawn.
    static constexpr uint64_t TextKeepFrames = 30;

    TextureCache(FontLibrary& fonts, std::shared_ptr<const bool> contextAlive, uint64_t contextSerial,
                 int rasteriserThreads = PictureRasteriser::DefaultThreads());
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A single opaque white pixel (untextured shapes).
    const GlTexture& White();
    // A soft two-tone stripe that repeats (lines drawn with a tiled material).
    const GlTexture& Stripes();
    // Largest side an SVG is rasterised at (GLES 3 guarantees 2048).
    static constexpr int MaxVectorSide = 2048;

    // `drawnPixels` is the size the sprite covers on screen; an SVG is rasterised at it, and
    // again when it is drawn much larger later (never smaller, so a pulsing sprite is made once;
    // the smaller texture is drawn while the larger one is made when late pictures are allowed).
    // Zero means the picture's own size. nullptr: the picture is not made yet and late pictures
    // are allowed (and `waitForIt` is false), so the draw is left out of this frame.
    const GlTexture* ForSprite(const Sprite& sprite, Vector2 drawnPixels = {}, bool waitForIt = false);
    // Starts making the sprite's texture for that size, without waiting for it.
    void Prepare(const Sprite& sprite, Vector2 drawnPixels = {});
    // Whether ForSprite may leave out pictures that are not made yet rather than wait for them.
    void AllowLatePictures(bool allow) { latePicturesAllowed = allow; }
    // Whether a texture for the sprite is uploaded in this context.
    bool HasTexture(const Sprite& sprite) const;

    void SetBudget(size_t bytes) { budgetBytes = bytes; }
    // What the sprite textures and the pictures being made for them hold.
    size_t SpriteBytes() const;
    // The text laid out in its box (see LayOut); nullptr for empty text or without a font.
    TextTexture* ForText(const TextRequest& request);

    void EndFrame();

private:
    struct CachedText {
        TextTexture text;
        uint64_t lastUsed = 0;
    };

    SpriteTexture* Current(const Sprite& sprite) const;
    // The sprite's texture record for this context, with a picture queued when it needs one.
    SpriteTexture& Request(const Sprite& sprite, Vector2 drawnPixels);
    void Finish(const Sprite& sprite, SpriteTexture& data);
    GlTexture StandIn(const Sprite& sprite, bool mipmaps);
    void KeepWithinBudget();

    FontLibrary& fonts;
    std::shared_ptr<const bool> contextAlive;
    uint64_t contextSerial;
    GlTexture white;
    GlTexture stripes;
    std::map<std::string, CachedText> texts;
    std::set<std::string> reportedPictures;
    uint64_t frame = 0;
    bool latePicturesAllowed = false;
    size_t budgetBytes = SIZE_MAX;
    std::shared_ptr<SpriteTextureLedger> ledger;
    std::vector<SpriteTexture*> dropOrder;
    // Last: its workers stop before anything they could touch goes.
    PictureRasteriser rasteriser;
};

}  // namespace Engine
