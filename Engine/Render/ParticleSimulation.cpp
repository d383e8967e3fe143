#include "Engine/Render/ParticleSimulation.h"

#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"

namespace Engine {

void ParticleSimulation::Run(World& world) {
    // A system created while stepping joins from the next frame.
    systems.ForEach([&world](ParticleSystem& system) {
        if (!system.IsDestroying() && system.GetGameObject().ActiveInHierarchy()) system.Simulate(world.DeltaTime());
    });
}

}  // namespace Engine
