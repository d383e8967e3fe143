#include "Engine/Render/ParticleSimulation.h"

#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>

namespace Engine {

void ParticleSimulation::Run(World& world) {
    std::erase_if(systems, [](const Handle<ParticleSystem>& system) { return system.IsGone(); });
    // A copy: a system created while stepping joins from the next frame.
    const auto current = systems;
    for (const auto& handle : current) {
        ParticleSystem* system = handle.Get();
        if (system && !system->IsDestroying() && system->GetGameObject().ActiveInHierarchy()) {
            system->Simulate(world.DeltaTime());
        }
    }
}

}  // namespace Engine
