#pragma once

#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Core/Vector.h"

namespace Engine {
class Transform;
}

namespace Game::DesertMotion {

// t·t·(3 − 2t): the easing of the Desert props' timed moves.
float EaseInOut(float t);
// elapsed ÷ duration clamped to [0, 1]; 0 for a duration of 0 or less (no zero is divided by).
float Progress(float elapsed, float duration);

// Moves the transform's world position from where it stands to `target` in `duration` seconds of
// game time, eased, one step per frame; it ends exactly on `target`.
Engine::Sequence EasedMove(Engine::Transform& transform, Engine::Vector3 target, float duration);
// The same for the world rotation (normalised interpolation).
Engine::Sequence EasedTurn(Engine::Transform& transform, Engine::Quaternion target, float duration);

}  // namespace Game::DesertMotion
