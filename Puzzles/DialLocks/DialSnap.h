#pragma once

#include "Engine/Core/Sequence.h"

namespace Engine {
class Transform;
}

namespace Game {

// Where a released dial settles: the distance to the nearer symbol position (ties go forward,
// counter-clockwise), the turning direction and the index of the symbol it then faces.
struct DialSnap {
    float distance = 0;
    bool forward = false;
    int symbolIndex = 0;
};

// The snap of a dial at `angle` degrees in [0, 360) with a step of `step` degrees and
// `symbolCount` symbols. A step that is not positive and finite gives no turn and index 0.
DialSnap ComputeDialSnap(float angle, float step, int symbolCount);

// Turns the dial by the snap in `steps` equal parts, 0.01 s apart; nothing when `shouldSnap` is
// false at the start. Clears `shouldSnap` at the end.
Engine::Sequence RunDialSnap(Engine::Transform& dial, DialSnap snap, float steps, bool& shouldSnap);

// The angle in degrees of the pointer about the dial's centre, both in screen coordinates;
// false when there is no main camera.
bool DialPointerAngle(const Engine::Transform& dial, float& angle);

// The dial's angle about the forward axis, in [0, 360).
float DialAngle(const Engine::Transform& dial);

}  // namespace Game
