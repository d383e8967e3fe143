#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A button of the hub that enters a story at the first scene of its room.
class RoomNavigator : public Engine::Component {
public:
    // Editor fields: a chapter folder and a story folder ("Chapter7", "HomeStory").
    std::string chapter;
    std::string story;

    // Makes the story's first room scene current; a story without a room or a room without
    // scenes leaves the game where it is, with a warning.
    void Navigate();

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
