#pragma once

#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A piece of the snake board's solved view, turned by the count stored under "snake " + its name
// (0 when nothing readable is stored).
class TempleSnakeSolved : public BufferedMonoBehaviour {
public:
    static constexpr const char* KeyPrefix = "snake ";

    float degrees = 120;

    std::string envKey() const;
    int NumberOfClicks() const { return numberOfClicks; }

    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int numberOfClicks = 0;
};

}  // namespace Game
