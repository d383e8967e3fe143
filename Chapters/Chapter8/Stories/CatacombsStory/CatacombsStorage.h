#pragma once

#include "Framework/Audio/SoundManager.h"

#include <string>

namespace Engine {
class Component;
}

namespace Game {

class EnvironmentStorage;

// The current story's environment storage; nullptr outside a room scene.
EnvironmentStorage* CurrentEnvironmentStorage();


// Warns that the component lacks what it needs to work, naming its object; it stays inert.
void WarnInert(const Engine::Component& owner, const std::string& missing);

}  // namespace Game
