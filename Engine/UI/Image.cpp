/*
 * Registers the image's sprite as a field beside those inherited from Graphic.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

void Image::RegisterType(TypeRegistry& registry) {
    registry.Register<Image, Graphic>("Image").Field("sprite", &Image::sprite);
}

}  // namespace Engine
