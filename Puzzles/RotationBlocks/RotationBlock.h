#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector.h"

#include <optional>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;

// One block of the rotation puzzle: each tap turns it on by `rotationAngle` degrees with a smooth
// animation about z. The taps made since its starting orientation are counted (shuffle taps
// included) and kept in the story's environment storage under "chicken_" + its object name.
class RotationBlock : public Engine::Component {
public:
    static constexpr const char* StorageKeyPrefix = "chicken_";

    // Degrees per tap; a divisor of 360.
    float rotationAngle = 90;
    float speed = 10;
    Engine::Vector3 currentAngle;
    Engine::Vector3 targetAngle;
    int noOfClicks = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // A tap: the running animation jumps to its end, the tap is counted and the next turn begins.
    void SetNextAngle();
    // The same turn without counting it (restoring a stored state).
    void LoadNextAngle();
    void SaveBlockToEnvironment() const;

    std::string StorageKey() const;
    // The stored tap count, taken round whole turns; nothing when none is stored or the stored
    // text is not an integer (with a warning).
    std::optional<int> StoredClicks() const;
    // Taps in a full turn: 360 / rotationAngle truncated; 1 (with a warning) for an angle that
    // makes no whole step of a turn, so that such a block never blocks the solution or a division.
    int StepsPerTurn() const;
    // The block shows its starting orientation by its count.
    bool IsHome() const { return noOfClicks % StepsPerTurn() == 0; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void LoadBlockFromEnvironment();

    EnvironmentStorage* environmentStorage = nullptr;
};

}  // namespace Game
