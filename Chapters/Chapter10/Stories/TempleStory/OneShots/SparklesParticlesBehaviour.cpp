/*
 * Recolours a particle system on every update from four colour fields. OnStart looks for the
 * system on the same object and keeps it in a handle; OnUpdate builds two gradients from the
 * fields and hands both over, keeping nothing between frames.
 */
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/SparklesParticlesBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Render/ParticleSystem.h"

namespace Game {
namespace {

// Both keys at time 0, as the sparkles were authored: the second colour holds over the whole life.
Engine::Gradient TwoColours(const Engine::Color& first, const Engine::Color& second) {
    Engine::Gradient gradient;
    gradient.SetMode(Engine::GradientMode::Blend);
    // The alpha keys are read back from the fresh gradient and passed in unchanged, so only the
    // colour keys are replaced.
    gradient.SetKeys({{first, 0.0f}, {second, 0.0f}}, gradient.AlphaKeys());
    return gradient;
}

}  // namespace

void SparklesParticlesBehaviour::OnStart() {
    if (auto* system = GetGameObject().GetComponent<Engine::ParticleSystem>()) particles = *system;
}

void SparklesParticlesBehaviour::OnUpdate() {
    auto* system = particles.Get();
    // The handle stays empty when OnStart finds no particle system, and there is then nothing to
    // colour.
    if (!system) return;
    system->SetColorOverLifetime(TwoColours(gradient1Color1, gradient1Color2),
                                 TwoColours(gradient2Color1, gradient2Color2));
}

void SparklesParticlesBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SparklesParticlesBehaviour>("SparklesParticlesBehaviour")
        .Field("gradient1Color1", &SparklesParticlesBehaviour::gradient1Color1)
        .Field("gradient1Color2", &SparklesParticlesBehaviour::gradient1Color2)
        .Field("gradient2Color1", &SparklesParticlesBehaviour::gradient2Color1)
        .Field("gradient2Color2", &SparklesParticlesBehaviour::gradient2Color2);
}

}  // namespace Game
