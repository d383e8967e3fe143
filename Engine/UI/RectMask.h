#pragma once

#include "Engine/Core/Component.h"

namespace Engine {

class TypeRegistry;

// Clips the graphics below it to its own rectangle, for drawing and for the pointer (the
// viewport of a scroll view). No fields.
class RectMask : public Component {
public:
    void OnCreate() override;

    static void RegisterType(TypeRegistry& registry);
};

}  // namespace Engine
