#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A button of the chapter screen that only plays its "Click" animation when tapped.
class ToSpecificStory : public Engine::Component {
public:
    static constexpr const char* ClickTrigger = "Click";

    // Editor fields, kept for the scene's authors; nothing reads them.
    std::string storyName;
    Engine::Handle<Engine::Component> uIBehaviour;

    void OnPointerDown() override;
    // The end event of the "Click" animation.
    void AnimationFinished() {}

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
