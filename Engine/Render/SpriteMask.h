#pragma once

#include "Engine/Core/Renderer.h"
#include "Engine/Render/Sprite.h"

#include <memory>

namespace Engine {

class TypeRegistry;

// A sprite-shaped window: while enabled, sprites set to show inside masks appear only where an
// enabled mask covers them, and sprites set to show outside only where none does. The mask itself
// is not drawn. Scene-file field: "sprite".
class SpriteMask : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    Bounds GetBounds() const override;

    static void RegisterType(TypeRegistry& registry);

private:
    std::shared_ptr<Sprite> sprite;
};

}  // namespace Engine
