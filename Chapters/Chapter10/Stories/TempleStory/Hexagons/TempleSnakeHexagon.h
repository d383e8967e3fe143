#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

enum class SnakeHexagonState { YELLOW = 0, BLUE = 1, GREEN = 2, RED = 3, NONE = 4 };
enum class SnakeHexagonType { FIXED = 0, FLEXIBLE = 1 };

// One hexagonal tile of the snake board: three colours, each on two neighbouring sides. A tap on a
// flexible tile turns it a third of a turn, which moves its colours round by one.
class TempleSnakeHexagon : public BufferedMonoBehaviour {
public:
    // Taps that bring a tile round to where it started.
    static constexpr int TurnsPerRound = 3;

    // Editor fields.
    SnakeHexagonType type = SnakeHexagonType::FIXED;
    // The tiles beyond sides 0 .. 5 (empty where none).
    std::vector<Engine::Handle<TempleSnakeHexagon>> neighbours;
    // Entry k is the colour of sides 2k and 2k + 1.
    std::vector<SnakeHexagonState> hexagonStates;
    float degrees = 120;
    float lerpStep = 0.2f;
    float epsilon = 0.05f;

    const std::vector<Engine::Handle<TempleSnakeHexagon>>& Neighbours() const { return neighbours; }
    const std::vector<SnakeHexagonState>& States() const { return hexagonStates; }
    int NumberOfClicks() const { return numberOfClicks; }
    bool IsTurning() const { return canRotate; }

    // Raised when a turn starts (the count is to be stored) and when it ends (judge the board).
    Engine::Event<Engine::EventArgs> Saved;
    Engine::Event<Engine::EventArgs> Pressed;

    // The last colour moves to the front.
    void UpdateStates();
    // Shows the tile turned `newState` times (taken round TurnsPerRound) from its authored
    // colours at rotation 0.
    void LoadStateFromEnvironment(int newState);

    void BufferedOnStart() override;
    void OnUpdate() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int numberOfClicks = 0;
    bool canRotate = false;
    Engine::Vector3 initialEulerAngles;
};

}  // namespace Game
