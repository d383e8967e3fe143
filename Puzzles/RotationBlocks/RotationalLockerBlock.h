#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Platform/Event.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// One ring of the rotational locker: each tap turns it a quarter turn clockwise at once and
// counts the tap. Nothing is stored; every visit starts from the authored orientation.
class RotationalLockerBlock : public Engine::Component {
public:
    // Accepted tap counts, compared modulo 4 (negative entries included).
    std::vector<int> rotationsNeeded;

    int NoOfClicks() const { return noOfClicks; }
    // Some entry of `rotationsNeeded` matches the tap count modulo 4.
    bool IsSolved() const;

    // Raised (sender: this ring) after each turn.
    Engine::Event<Engine::EventArgs> Rotated;

    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static constexpr float degreesToRotate = -90;
    int noOfClicks = 0;
};

}  // namespace Game
