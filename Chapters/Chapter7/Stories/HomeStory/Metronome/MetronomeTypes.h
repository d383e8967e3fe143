#pragma once

#include "Engine/Core/Handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

enum class MetronomeBarState { MOVING_TOWARDS_MIDDLE = 0, MOVING_TOWARDS_LEFT = 1, MOVING_TOWARDS_RIGHT = 2, STAY_MIDDLE = 3 };
enum class MetronomePositionState { LEFT = 0, MIDDLE = 1, RIGHT = 2 };
enum class MetronomeWeightState { NONE = 0, FIRST = 1, SECOND = 2, THIRD = 3, FOURTH = 4 };

// The names the metronome stores and the fans read back.
std::string_view MetronomeBarStateName(MetronomeBarState state);
std::optional<MetronomeBarState> ParseMetronomeBarState(std::string_view name);
std::string_view MetronomeWeightStateName(MetronomeWeightState state);
std::optional<MetronomeWeightState> ParseMetronomeWeightState(std::string_view name);

struct MetronomeBarPosition {
    MetronomeBarPosition(float angle, MetronomePositionState state) : angle(angle), state(state) {}
    float angle;
    MetronomePositionState state;
};

// A mark on the bar and the time of a half swing with the weight there.
struct MetronomeWeight {
    MetronomeWeightState state = MetronomeWeightState::NONE;
    Engine::Handle<Engine::GameObject> weightPosition;
    float weight = 1;
};

void RegisterMetronomeTypes(Engine::TypeRegistry& registry);

}  // namespace Game
