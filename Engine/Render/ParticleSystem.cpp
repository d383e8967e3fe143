/*
 * Emits, ages and moves particles on the CPU, and works out their colour and bounds on request.
 * Simulate first advances the live particles and then, if playing, turns elapsed time into whole
 * new ones through Emit and EmitOne. Each particle keeps the values drawn at its birth, while the
 * lifetime gradients are read from the system whenever a colour is asked for. One random generator
 * serves every draw, so the order of draws decides what a given seed produces.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float ParticleRange::Draw(std::mt19937& random) const {
    // Equal or reversed limits give min and take nothing from the generator, so making a constant
    // range variable shifts all later draws.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(random);
}

bool ValueTraits<ParticleRange>::Read(ParticleRange& value, const Json& json, FieldReadContext& context) {
    if (json.is_number()) {
        value = ParticleRange::Constant(json.get<float>());
        return true;
    }
    if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number()) {
        value = {json[0].get<float>(), json[1].get<float>()};
        return true;
    }
    // The keys are checked before indexing, because a const JSON object must not be indexed by a
    // missing key.
    if (json.is_object() && json.contains("min") && json.contains("max") && json["min"].is_number() &&
        json["max"].is_number()) {
        value = {json["min"].get<float>(), json["max"].get<float>()};
        return true;
    }
    context.Error("expected a number, [min, max] or {\"min\", \"max\"}, got " + detail::DescribeJson(json));
    return false;
}

void ParticleSystem::Play() {
    // Playing again midway doesn't restart the clock; after a stop or a finish it starts from
    // zero, with surviving particles kept.
    if (playing) return;
    playing = true;
    playTime = 0;
    emissionDebt = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    emissionDebt = 0;
    if (clear) particles.clear();
}

void ParticleSystem::Emit(int count) {
    // A zero or negative count emits nothing, and particles beyond the maximum are dropped one by
    // one.
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsEmitting() const { return playing && (looping || playTime < duration); }

void ParticleSystem::SetColorOverLifetime(const Gradient& gradient) {
    colorOverLifetimeEnabled = true;
    colorOverLifetimeMode = ParticleColorMode::Gradient;
    colorOverLifetime = gradient;
}

void ParticleSystem::SetColorOverLifetime(const Gradient& first, const Gradient& second) {
    colorOverLifetimeEnabled = true;
    colorOverLifetimeMode = ParticleColorMode::RandomBetweenTwoGradients;
    colorOverLifetime = first;
    colorOverLifetime2 = second;
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    random.seed(seed);
    seeded = true;
}

Vector3 ParticleSystem::ParticleWorldPosition(const Particle& particle) const {
    return simulationSpace == ParticleSimulationSpace::Local ? GetTransform().TransformPoint(particle.position)
                                                            : particle.position;
}

Color ParticleSystem::ParticleColor(const Particle& particle) const {
    if (!colorOverLifetimeEnabled) return particle.startColor;
    const bool second =
        colorOverLifetimeMode == ParticleColorMode::RandomBetweenTwoGradients && particle.gradientPick == 1;
    // Age 1 of lifetime 4 samples the gradient at 0.25. A lifetime of zero or less samples its end
    // and avoids the division.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1.0f;
    return particle.startColor * (second ? colorOverLifetime2 : colorOverLifetime).Evaluate(life);
}

void ParticleSystem::Simulate(float deltaTime) {
    // Negative time counts as zero, which also keeps the clamp below valid, as its upper limit may
    // not be under 0.
    const float dt = std::max(deltaTime, 0.0f);
    for (auto& particle : particles) particle.age += dt;
    // Runs before the move and before emission, so freed places can be refilled in the same step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    Vector3 gravity(0, -Gravity * gravityModifier, 0);
    if (simulationSpace == ParticleSimulationSpace::Local && gravityModifier != 0) {
        // Local particles store local velocities, so world-down gravity is converted to keep them
        // falling down when the object is turned.
        gravity = GetTransform().InverseTransformVector(gravity);
    }
    for (auto& particle : particles) {
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }

    if (!playing) return;
    const float previous = playTime;
    playTime += dt;
    // Only the part of the step inside the duration emits: with duration 5, a 0.25 step starting
    // at 4.9 counts as 0.1, and later steps as 0.
    const float emittingTime = looping ? dt : std::clamp(duration - previous, 0.0f, dt);
    if (emissionEnabled && rateOverTime > 0 && emittingTime > 0) {
        // The fraction is carried over so that short frames still reach the rate. At 10 per
        // second, a 0.25 step owes 2.5: 2 are emitted and 0.5 stays, so the next step emits 3.
        // Particles refused at the maximum are not owed again.
        emissionDebt += rateOverTime * emittingTime;
        const int count = static_cast<int>(std::floor(emissionDebt));
        emissionDebt -= static_cast<float>(count);
        Emit(count);
    }
    // Checked after emission, so particles born in the last step keep the system playing until
    // they die.
    if (!looping && playTime >= duration && particles.empty()) playing = false;
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    // Seeding waits for the first particle, so a randomSeed loaded from the scene is already in
    // place. An earlier SetRandomSeed call takes precedence.
    if (!seeded) SetRandomSeed(randomSeed != 0 ? static_cast<uint32_t>(randomSeed) : static_cast<uint32_t>(InstanceId()));

    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Maps 0..1 to -1..1 times the angle: a draw of 0.75 with 25 degrees gives 12.5. Angle 0
    // points straight up.
    const float angle = (unit(random) * 2.0f - 1.0f) * shapeAngle * Mathf::Deg2Rad;
    const Vector3 direction(-std::sin(angle), std::cos(angle), 0);
    // The square root spreads points evenly over the disc: a quarter of the draws land within half
    // the radius, which is a quarter of the area.
    const float distance = shapeRadius * std::sqrt(unit(random));
    const float around = unit(random) * 2.0f * Mathf::Pi;
    const Vector3 offset(distance * std::cos(around), distance * std::sin(around), 0);

    Particle particle;
    const float speed = startSpeed.Draw(random);
    if (simulationSpace == ParticleSimulationSpace::Local) {
        particle.position = offset;
        particle.velocity = direction * speed;
    } else {
        particle.position = GetTransform().TransformPoint(offset);
        particle.velocity = GetTransform().TransformDirection(direction) * speed;
    }
    particle.lifetime = startLifetime.Draw(random);
    particle.size = startSize;
    particle.startColor = startColor;
    // Drawn even with a single gradient, so live particles already have a pick if a second is set
    // later.
    particle.gradientPick = unit(random) < 0.5f ? 0 : 1;
    particles.push_back(particle);
}

Bounds ParticleSystem::GetBounds() const {
    // Starting from the object's position leaves a zero-size box there when no particle is alive.
    Bounds bounds(GetTransform().Position(), Vector3::Zero());
    for (const auto& particle : particles) {
        const Vector3 position = ParticleWorldPosition(particle);
        const Vector3 half(particle.size / 2, particle.size / 2, 0);
        bounds.Encapsulate(position - half);
        bounds.Encapsulate(position + half);
    }
    return bounds;
}

void ParticleSystem::OnCreate() { World::Current().System<ParticleSimulation>().Add(*this); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::RegisterType(TypeRegistry& registry) {
    registry.RegisterEnum<ParticleSimulationSpace>(
        {{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}});
    registry.RegisterEnum<ParticleColorMode>({{"Gradient", ParticleColorMode::Gradient},
                                              {"RandomBetweenTwoGradients", ParticleColorMode::RandomBetweenTwoGradients}});
    registry.Register<ParticleSystem, MaterialRenderer>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled)
        .Field("colorOverLifetimeMode", &ParticleSystem::colorOverLifetimeMode)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("colorOverLifetime2", &ParticleSystem::colorOverLifetime2)
        .Field("randomSeed", &ParticleSystem::randomSeed);
}

}  // namespace Engine
