#pragma once

#include "Engine/UI/Graphic.h"

#include <memory>

namespace Engine {

class Sprite;
class TypeRegistry;

// A picture stretched over its rectangle, tinted by its colour; without a sprite, a plain
// rectangle of its colour. Takes the pointer by default. Scene-file fields: those of Graphic and
// "sprite" (a resource path).
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    static void RegisterType(TypeRegistry& registry);

private:
    std::shared_ptr<Sprite> sprite;
};

}  // namespace Engine
