#pragma once

#include <string>

namespace Engine {
class Component;
}

namespace Game {

struct Checkpoint;

// Makes the room scene of that name of the current room current, without the navigation checks.
// A name the room lacks is logged naming the owner, and the scene stays.
void ChangeToRoomScene(const std::string& roomSceneName, const Engine::Component& owner);

// Reaches the checkpoint in the current story (nothing for nullptr or outside a room scene).
void ReachStoryCheckpoint(const Checkpoint* checkpoint);

}  // namespace Game
