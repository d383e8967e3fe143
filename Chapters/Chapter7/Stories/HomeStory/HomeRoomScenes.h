#pragma once

#include <string>

namespace Engine {
class Component;
}

namespace Game {

// Makes the current room's scene of that name the current scene, without the navigation guard
// (the caller's own animation has just ended). A name the room lacks is logged naming the owner.
void ShowRoomScene(const std::string& roomSceneName, const Engine::Component& owner);

}  // namespace Game
