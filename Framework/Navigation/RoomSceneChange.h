#pragma once

#include <string>

namespace Engine {
class Component;
}

namespace Game {

// Makes the current room's scene of that name the current scene, without the navigation guard:
// for a puzzle or prop whose own animation has just ended. A name the room lacks (or no room) is
// logged naming the owner, and the scene stays; false then.
bool ChangeToRoomScene(const std::string& roomSceneName, const Engine::Component& owner);

}  // namespace Game
