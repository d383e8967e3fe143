/*
 * Translates the metronome's states to and from the names kept in storage, and registers the
 * weight types with the type registry. One table per enum serves both directions, so a name
 * written through it parses back to the same state.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Metronome/MetronomeTypes.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"

#include <array>
#include <utility>

namespace Game {

namespace {

// These names are stored, so renaming one makes text saved earlier unreadable; the bar then starts
// at rest.
constexpr std::array<std::pair<MetronomeBarState, std::string_view>, 4> BarNames = {{
    {MetronomeBarState::MOVING_TOWARDS_MIDDLE, "MOVING_TOWARDS_MIDDLE"},
    {MetronomeBarState::MOVING_TOWARDS_LEFT, "MOVING_TOWARDS_LEFT"},
    {MetronomeBarState::MOVING_TOWARDS_RIGHT, "MOVING_TOWARDS_RIGHT"},
    {MetronomeBarState::STAY_MIDDLE, "STAY_MIDDLE"},
}};

constexpr std::array<std::pair<MetronomeWeightState, std::string_view>, 5> WeightNames = {{
    {MetronomeWeightState::NONE, "NONE"},
    {MetronomeWeightState::FIRST, "FIRST"},
    {MetronomeWeightState::SECOND, "SECOND"},
    {MetronomeWeightState::THIRD, "THIRD"},
    {MetronomeWeightState::FOURTH, "FOURTH"},
}};

// A value without a table entry gives an empty view, so a new enumerator needs an entry and a
// larger array size. The views refer to string literals, which outlive every caller.
template <typename E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
    for (const auto& [state, name] : names) {
        if (state == value) return name;
    }
    return {};
}

// The match is exact, including case: "SECOND" parses, "second" gives no value and leaves the
// fallback to the caller.
template <typename E, size_t N>
std::optional<E> Parse(const std::array<std::pair<E, std::string_view>, N>& names, std::string_view text) {
    for (const auto& [state, name] : names) {
        if (name == text) return state;
    }
    return std::nullopt;
}

}  // namespace

std::string_view MetronomeBarStateName(MetronomeBarState state) { return NameOf(BarNames, state); }
std::optional<MetronomeBarState> ParseMetronomeBarState(std::string_view name) { return Parse(BarNames, name); }
std::string_view MetronomeWeightStateName(MetronomeWeightState state) { return NameOf(WeightNames, state); }
std::optional<MetronomeWeightState> ParseMetronomeWeightState(std::string_view name) { return Parse(WeightNames, name); }

void RegisterMetronomeTypes(Engine::TypeRegistry& registry) {
    // The names are spelled out again here, apart from WeightNames, so a new weight state has to
    // be added in both places.
    registry.RegisterEnum<MetronomeWeightState>({{"NONE", MetronomeWeightState::NONE},
                                                 {"FIRST", MetronomeWeightState::FIRST},
                                                 {"SECOND", MetronomeWeightState::SECOND},
                                                 {"THIRD", MetronomeWeightState::THIRD},
                                                 {"FOURTH", MetronomeWeightState::FOURTH}});
    registry.RegisterRecord<MetronomeWeight>()
        .Field("state", &MetronomeWeight::state)
        .Field("weightPosition", &MetronomeWeight::weightPosition)
        .Field("weight", &MetronomeWeight::weight);
}

}  // namespace Game
