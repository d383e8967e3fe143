#pragma once

#include "Engine/Core/FrameSystem.h"
#include "Engine/Core/HandleList.h"

namespace Engine {

class Animator;

// Advances every active and enabled animator once per frame by the frame time, in the order
// they were created. Animators made during the pass start in the next frame.
class AnimatorSystem : public FrameSystem {
public:
    static constexpr FramePhase Phase = FramePhase::Animators;

    void Add(Animator& animator);
    void Run(World& world) override;

private:
    HandleList<Animator> animators;
};

}  // namespace Engine
