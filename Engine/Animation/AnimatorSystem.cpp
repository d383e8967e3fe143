#include "Engine/Animation/AnimatorSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace Engine {

void AnimatorSystem::Add(Animator& animator) { animators.emplace_back(animator); }

void AnimatorSystem::Run(World& world) {
    const float deltaTime = world.DeltaTime();
    const size_t count = animators.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i].Get();
        if (animator && animator->IsActiveAndEnabled()) animator->Advance(deltaTime);
    }
    animators.erase(std::remove_if(animators.begin(), animators.end(), [](const auto& handle) { return !handle; }),
                    animators.end());
}

}  // namespace Engine
