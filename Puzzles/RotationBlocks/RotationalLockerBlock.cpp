/*
 * Counts a ring's quarter turns and accepts any count that matches a listed one modulo 4.
 */
#include "Puzzles/RotationBlocks/RotationalLockerBlock.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

// After 5 taps an entry of 1 differs by 4 and an entry of -3 by 8, so both match. An empty list is
// never solved.
bool RotationalLockerBlock::IsSolved() const {
    for (const int needed : rotationsNeeded)
        // Two's complement: the low two bits of the difference are its remainder modulo 4.
        if (((static_cast<unsigned>(noOfClicks) - static_cast<unsigned>(needed)) & 3u) == 0) return true;
    return false;
}

void RotationalLockerBlock::OnPointerUpAsButton() {
    noOfClicks += 1;
    GetTransform().Rotate(Engine::Vector3{0, 0, 1}, degreesToRotate);
    // Raised after the count changes, since the root's handler calls IsSolved.
    Rotated.Raise(this, Engine::EventArgs{});
}

void RotationalLockerBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RotationalLockerBlock>("RotationalLockerBlock")
        .Field("rotationsNeeded", &RotationalLockerBlock::rotationsNeeded);
}

}  // namespace Game
