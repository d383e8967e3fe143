#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

enum class TotemFaceType { TYPE_1 = 0, TYPE_2 = 1, TYPE_3 = 2, TYPE_4 = 3 };

// One face of a totem segment, of one of four kinds.
class TotemFaceBehaviour : public Engine::Component {
public:
    // Editor field.
    TotemFaceType type = TotemFaceType::TYPE_1;

    TotemFaceType Type() const { return type; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
