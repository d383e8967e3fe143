#pragma once

#include "Engine/Backends/SpriteBatch.h"

#include <string_view>
#include <vector>

namespace Engine {

class Camera;
class CanvasDrawer;
class LineRenderer;
class Material;
class ParticleSystem;
class ShaderLibrary;
class SpriteRenderer;
class TextureCache;
class Tilemap;
class World;
struct UiCanvasDraw;

// Draws the world's render state through the main camera, back to front in DrawOrder's order:
// sprites (tinted, flipped, clipped by the sprite masks), lines, particles and tile maps, each
// with its material's shader; world-space canvases take their place among them by sorting
// layer and order (after the renderers of the same layer and order).
class WorldDrawer {
public:
    WorldDrawer(SpriteBatch& batch, TextureCache& textures, ShaderLibrary& shaders)
        : batch(batch), textures(textures), shaders(shaders) {}

    // The screen is width x height pixels. Without a main camera nothing is drawn.
    void Draw(const World& world, int width, int height, const std::vector<const UiCanvasDraw*>& worldCanvases,
              CanvasDrawer& canvases);

    // Starts making the pictures of every sprite renderer of the world, shown or not yet, at the
    // size they cover on a screen `height` pixels high.
    void PrepareScene(const World& world, int height);

    // World to clip space for an orthographic camera on a screen of that size.
    static SpriteBatch::Matrix CameraMatrix(const Camera& camera, int width, int height);
    // Screen pixels (origin bottom left) to clip space.
    static SpriteBatch::Matrix ScreenMatrix(int width, int height);

private:
    static float ScreenPixelsPerUnit(const Camera& camera, int height);
    void DrawMasks(const World& world);
    void DrawSprite(const SpriteRenderer& renderer);
    void DrawLine(const LineRenderer& renderer);
    void DrawParticles(const ParticleSystem& renderer, const Vector3& right, const Vector3& up);
    void DrawTilemap(const Tilemap& renderer);
    DrawState StateFor(const Material* material, std::string_view defaultShader, unsigned texture);

    SpriteBatch& batch;
    TextureCache& textures;
    ShaderLibrary& shaders;
    bool reportedNoCamera = false;
    // Screen pixels per world unit of the frame being drawn.
    float screenPixelsPerUnit = 1.0f;
};

}  // namespace Engine
