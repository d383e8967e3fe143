#pragma once

#include "Framework/Audio/SoundManager.h"

#include <string>

namespace Engine {
class Component;
}

namespace Game {


// Small acts the Home story's behaviours share.

// Makes the current room's scene of that name the current scene, without the navigation guard
// (the caller's own animation has just ended). A name the room lacks is logged naming the owner.
void ShowRoomScene(const std::string& roomSceneName, const Engine::Component& owner);

// Reaches the current story's checkpoint of that name; a name the story lacks is logged naming the owner.
void ReachStoryCheckpoint(const std::string& checkpointName, const Engine::Component& owner);


}  // namespace Game
