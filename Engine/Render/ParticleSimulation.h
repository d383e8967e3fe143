#pragma once

#include "Engine/Core/FrameSystem.h"
#include "Engine/Core/HandleList.h"

namespace Engine {

class ParticleSystem;

// Steps every particle system of active objects once per frame, in the render phase, with the
// frame's time. Particle systems add themselves when they are created.
class ParticleSimulation : public FrameSystem {
public:
    static constexpr FramePhase Phase = FramePhase::Render;

    void Add(ParticleSystem& system) { systems.Add(system); }
    void Run(World& world) override;

private:
    HandleList<ParticleSystem> systems;
};

}  // namespace Engine
