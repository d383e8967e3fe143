/*
 * Takes the frame time once per pass and tests each animator when its turn comes, so an earlier
 * one can disable a later one.
 */
#include "Engine/Animation/AnimatorSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

namespace Engine {

void AnimatorSystem::Add(Animator& animator) { animators.Add(animator); }

void AnimatorSystem::Run(World& world) {
    const float deltaTime = world.DeltaTime();
    animators.ForEach([deltaTime](Animator& animator) {
        if (animator.IsActiveAndEnabled()) animator.Advance(deltaTime);
    });
}

}  // namespace Engine
