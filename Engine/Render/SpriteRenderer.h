#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/MaterialRenderer.h"
#include "Engine/Render/Sprite.h"

#include <memory>

namespace Engine {

class TypeRegistry;

// How a sprite is clipped by the sprite masks: not at all, shown only inside them, or only
// outside them.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite tinted by a colour, optionally mirrored about its pivot, with the sorting of the
// Renderer base. Scene-file fields: "sprite" (resource path), "color", "flipX", "flipY",
// "maskInteraction" ("None", "VisibleInsideMask", "VisibleOutsideMask"), "material", and the
// Renderer's sorting fields.
class SpriteRenderer : public MaterialRenderer {
public:
    // nullptr draws nothing.
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    // The colour's alpha, keeping red, green and blue.
    void SetAlpha(float alpha) { color.a = alpha; }

    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    SpriteMaskInteraction MaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction value) { maskInteraction = value; }

    // The sprite's rectangle in local space after flipping (mirrored about the pivot).
    Rect LocalRect() const;
    // The world box around the transformed sprite; an empty box at the object without a sprite.
    Bounds GetBounds() const override;

    static void RegisterType(TypeRegistry& registry);

protected:
    const char* DefaultShader() const override { return Material::DefaultShader; }

private:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace Engine
