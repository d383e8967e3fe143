#pragma once

#include <string>

namespace Game {

// A place the game can display, named by the engine scene that shows it. Scenes are held as
// std::shared_ptr<IScene> and compare by identity (the pointers).
class IScene {
public:
    virtual ~IScene() = default;
    virtual const std::string& SceneName() const = 0;
};

}  // namespace Game
