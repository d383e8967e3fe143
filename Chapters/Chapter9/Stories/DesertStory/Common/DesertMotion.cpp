/*
 * Moves or turns a transform over time as a coroutine that sets one eased step, waits a frame and
 * adds the frame time. The transform is held by reference, so it must outlive the sequence.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertMotion.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace Game::DesertMotion {

// Slow at both ends: 0.25 gives 0.0625 · 2.5 = 0.156, while 0.5 stays 0.5.
float EaseInOut(float t) { return t * t * (3 - 2 * t); }

float Progress(float elapsed, float duration) {
    return duration > 0 ? Engine::Mathf::Clamp01(elapsed / duration) : 0.0f;
}

Engine::Sequence EasedMove(Engine::Transform& transform, Engine::Vector3 target, float duration) {
    const Engine::Vector3 start = transform.Position();
    float elapsed = 0;
    // A duration of 0 still spends one frame at the start before the jump to the target.
    while (elapsed <= duration) {
        transform.SetPosition(Engine::Vector3::Lerp(start, target, EaseInOut(Progress(elapsed, duration))));
        co_await Engine::NextFrame();
        elapsed += Engine::World::Current().DeltaTime();
    }
    // The last step in the loop usually falls short of the end, so the target is set outright.
    transform.SetPosition(target);
}

Engine::Sequence EasedTurn(Engine::Transform& transform, Engine::Quaternion target, float duration) {
    const Engine::Quaternion start = transform.Rotation();
    float elapsed = 0;
    while (elapsed <= duration) {
        transform.SetRotation(Engine::Quaternion::Lerp(start, target, EaseInOut(Progress(elapsed, duration))));
        co_await Engine::NextFrame();
        elapsed += Engine::World::Current().DeltaTime();
    }
    transform.SetRotation(target);
}

}  // namespace Game::DesertMotion
