#pragma once

#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class StaticStoryText;

// The workshop socket: the electricity wire plugged in brings the power (its checkpoint);
// tapped without it, it tells what it lacks.
class HomeStoryElectricityWireSolvable : public BufferedMonoBehaviour {
public:
    static constexpr const char* ItemName = "ElectricityWire";

    // Editor fields.
    std::string checkpointName;
    Engine::Handle<StaticStoryText> storyText;

    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
