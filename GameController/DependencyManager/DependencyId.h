#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace Game {

// The identity of an owner or a part of a start-up group. It must never be reused during a
// run (the engine's instance ids qualify), so that a puzzle destroyed and re-created in the
// same scene gets a fresh group and a new part never reports in the place of a dead one.
struct DependencyId {
    uint64_t value = 0;

    constexpr DependencyId() = default;
    constexpr explicit DependencyId(uint64_t id) : value(id) {}

    // The id of an engine object or component (its instance id).
    static constexpr DependencyId FromInstanceId(int64_t instanceId) {
        return DependencyId(static_cast<uint64_t>(instanceId));
    }

    // A fresh id for an owner that has no engine instance id. These come from a range far
    // above any instance-id counter (and below negative ids seen as unsigned), so they never
    // meet one.
    static DependencyId Unique();

    friend constexpr auto operator<=>(const DependencyId&, const DependencyId&) = default;
};

}  // namespace Game

template <>
struct std::hash<Game::DependencyId> {
    size_t operator()(const Game::DependencyId& id) const noexcept { return std::hash<uint64_t>{}(id.value); }
};
