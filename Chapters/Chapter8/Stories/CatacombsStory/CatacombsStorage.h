#pragma once

#include "Framework/Audio/SoundManager.h"

#include <optional>
#include <string>

namespace Engine {
class Component;
}

namespace Game {

class EnvironmentStorage;

// The current story's environment storage; nullptr outside a room scene.
EnvironmentStorage* CurrentEnvironmentStorage();

// The stored whole number under key; nothing when nothing is stored. A stored text that is not a
// whole number is taken as not stored, with a warning naming the key.
std::optional<int> ReadStoredInt(const EnvironmentStorage* storage, const std::string& key);

// Whether anything is stored under key (a missing storage holds nothing).
bool IsStored(const EnvironmentStorage* storage, const std::string& key);


// Warns that the component lacks what it needs to work, naming its object; it stays inert.
void WarnInert(const Engine::Component& owner, const std::string& missing);

}  // namespace Game
