/*
 * Turns a tile step by step after a tap and keeps its colour list in line with its rotation. A tap
 * advances the count and raises Saved; OnUpdate then eases the rotation, and on arrival shifts the
 * colours and raises Pressed. `initialEulerAngles` is the resting rotation each turn starts from,
 * so it is renewed whenever the tile comes to rest.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeHexagon.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Game {

void TempleSnakeHexagon::BufferedOnStart() { initialEulerAngles = GetTransform().LocalEulerAngles(); }

void TempleSnakeHexagon::UpdateStates() {
    if (hexagonStates.empty()) return;
    // Reverse iterators make this a shift to the right: yellow, blue, red becomes red, yellow,
    // blue.
    std::rotate(hexagonStates.rbegin(), hexagonStates.rbegin() + 1, hexagonStates.rend());
}

void TempleSnakeHexagon::LoadStateFromEnvironment(int newState) {
    // A tile without colours has nothing to turn through.
    numberOfClicks = hexagonStates.empty() ? 0 : ((newState % TurnsPerRound) + TurnsPerRound) % TurnsPerRound;
    auto& transform = GetTransform();
    transform.SetLocalEulerAngles({0, 0, degrees * static_cast<float>(numberOfClicks)});
    initialEulerAngles = transform.LocalEulerAngles();
    // Each turn moves the colours round by one: the turns at once.
    if (hexagonStates.empty()) return;
    const auto shift = static_cast<size_t>(numberOfClicks) % hexagonStates.size();
    // Shifts the list as it stands, so it must still hold the authored order when this is called.
    // With a count of 2, yellow, blue, red becomes blue, red, yellow, the same as two calls of
    // UpdateStates.
    std::rotate(hexagonStates.rbegin(), hexagonStates.rbegin() + static_cast<std::ptrdiff_t>(shift), hexagonStates.rend());
}

void TempleSnakeHexagon::OnPointerUpAsButton() {
    // `canRotate` is true while a turn runs, so taps during a turn are ignored and do not count.
    if (type == SnakeHexagonType::FIXED || canRotate) return;
    // Counted at the tap, not on arrival, so a handler of Saved already reads the position the
    // tile is turning to.
    numberOfClicks = (numberOfClicks + 1) % TurnsPerRound;
    canRotate = true;
    Saved.Raise(this, Engine::EventArgs{});
}

void TempleSnakeHexagon::OnUpdate() {
    if (type != SnakeHexagonType::FLEXIBLE || !canRotate) return;
    auto& transform = GetTransform();
    float z = transform.LocalEulerAngles().z;
    const float target = initialEulerAngles.z + degrees;
    // Euler angles read back in [0, 360): follow the turn past a full circle.
    if (z < initialEulerAngles.z - 1.0f) z += 360.0f;
    if (std::fabs(z - target) <= epsilon) {
        transform.SetLocalEulerAngles({0, 0, target});
        // Read back rather than copied from `target`, so that a finish at 360 makes the next turn
        // start from 0.
        initialEulerAngles = transform.LocalEulerAngles();
        // The colours and `canRotate` are updated before Pressed is raised, so its handlers see
        // the tile at rest with its new colours.
        UpdateStates();
        canRotate = false;
        Pressed.Raise(this, Engine::EventArgs{});
        return;
    }
    // Covers a fixed share of the remaining angle per frame, so the turn slows towards its end:
    // with 0.2 and 120 degrees it goes to 24, then 43.2. This approach only nears the target,
    // hence the `epsilon` test above.
    transform.SetLocalEulerAngles({0, 0, z + (target - z) * lerpStep});
}

void TempleSnakeHexagon::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<SnakeHexagonState>({{"YELLOW", SnakeHexagonState::YELLOW},
                                              {"BLUE", SnakeHexagonState::BLUE},
                                              {"GREEN", SnakeHexagonState::GREEN},
                                              {"RED", SnakeHexagonState::RED},
                                              {"NONE", SnakeHexagonState::NONE}});
    registry.RegisterEnum<SnakeHexagonType>({{"FIXED", SnakeHexagonType::FIXED},
                                             {"FLEXIBLE", SnakeHexagonType::FLEXIBLE}});
    registry.Register<TempleSnakeHexagon, BufferedMonoBehaviour>("TempleSnakeHexagon")
        .Field("type", &TempleSnakeHexagon::type)
        .Field("neighbours", &TempleSnakeHexagon::neighbours)
        .Field("hexagonStates", &TempleSnakeHexagon::hexagonStates)
        .Field("degrees", &TempleSnakeHexagon::degrees)
        .Field("lerpStep", &TempleSnakeHexagon::lerpStep)
        .Field("epsilon", &TempleSnakeHexagon::epsilon);
}

}  // namespace Game
