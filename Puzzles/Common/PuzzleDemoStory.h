#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Gives a puzzle's demo scene, which belongs to no story's room, a story to keep its state in:
// when it is created and no room scene is displayed, a room scene named after the loaded engine
// scene, in the room of the given story, becomes the current scene (so the story's environment
// storage is bound). Nothing happens when a room scene is already displayed.
class PuzzleDemoStory : public Engine::Component {
public:
    std::string chapterFolder = "Chapter7";
    std::string storyFolder = "HomeStory";

    void OnCreate() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
