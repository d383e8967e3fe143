#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/FieldValues.h"
#include "Engine/Core/Vector.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Render/MaterialRenderer.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Engine {

class TypeRegistry;

// A value drawn anew for every particle, uniformly between min and max (equal for a constant).
struct ParticleRange {
    float min = 0;
    float max = 0;

    static ParticleRange Constant(float value) { return {value, value}; }
    float Draw(std::mt19937& random) const;
};

// Scene files write a range as a number (a constant), [min, max] or { "min": a, "max": b }.
template <>
struct ValueTraits<ParticleRange> {
    static constexpr const char* kind = "range";
    static bool Read(ParticleRange& value, const Json& json, FieldReadContext& context);
    static void Remap(ParticleRange&, const RemapTable&) {}
};

// Where live particles are kept: moving with the emitter's object, or left in the world.
enum class ParticleSimulationSpace { Local, World };
// Colour over a particle's life: one gradient, or one of two picked at random for each particle.
enum class ParticleColorMode { Gradient, RandomBetweenTwoGradients };

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;  // in the simulation space, units per second
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color startColor = Color::White();
    // Which of two lifetime gradients this particle follows (0 or 1).
    int gradientPick = 0;
};

// Particles simulated headless every frame (in the render phase) and drawn by the window backend
// with the system's material. A playing system emits `rateOverTime` particles per second while
// its emission is on, for `duration` seconds or, looping, for as long as it plays; Emit adds
// particles at once, playing or not. Live particles age, move and colour themselves until their
// lifetime ends, also after Stop (Stop with clear removes them at once). Particles leave the
// object's position within `shapeRadius`, heading along its up axis turned by up to
// `shapeAngle` degrees either way. Scene-file fields: "duration", "looping", "playOnAwake",
// "startLifetime", "startSpeed" (ranges), "startSize", "startColor", "gravityModifier",
// "maxParticles", "simulationSpace" ("Local", "World"), "emissionEnabled", "rateOverTime",
// "shapeAngle", "shapeRadius", "colorOverLifetimeEnabled", "colorOverLifetimeMode"
// ("Gradient", "RandomBetweenTwoGradients"), "colorOverLifetime", "colorOverLifetime2",
// "randomSeed" (0: a seed from the object), "material", and the Renderer's sorting fields.
class ParticleSystem : public MaterialRenderer {
public:
    static constexpr float Gravity = 9.81f;

    void Play();
    // Stops emitting; the live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    // Emits `count` particles at once (up to maxParticles), whether or not the system plays.
    void Emit(int count);
    // Played and not yet finished (a non-looping system finishes once its duration has passed
    // and its last particle has died).
    bool IsPlaying() const { return playing; }
    // Playing and within its emitting time.
    bool IsEmitting() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    Vector3 ParticleWorldPosition(const Particle& particle) const;
    // The particle's colour now: its start colour times the lifetime colour when that is on.
    Color ParticleColor(const Particle& particle) const;

    // One simulation step; the render phase calls it every frame for active objects.
    void Simulate(float deltaTime);

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    bool Looping() const { return looping; }
    void SetLooping(bool value) { looping = value; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    const ParticleRange& StartLifetime() const { return startLifetime; }
    void SetStartLifetime(float value) { startLifetime = ParticleRange::Constant(value); }
    void SetStartLifetime(float min, float max) { startLifetime = {min, max}; }
    const ParticleRange& StartSpeed() const { return startSpeed; }
    void SetStartSpeed(float value) { startSpeed = ParticleRange::Constant(value); }
    void SetStartSpeed(float min, float max) { startSpeed = {min, max}; }
    float StartSize() const { return startSize; }
    void SetStartSize(float value) { startSize = value; }
    const Color& StartColor() const { return startColor; }
    void SetStartColor(const Color& value) { startColor = value; }
    float GravityModifier() const { return gravityModifier; }
    void SetGravityModifier(float value) { gravityModifier = value; }
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int value) { maxParticles = value; }
    ParticleSimulationSpace SimulationSpace() const { return simulationSpace; }
    void SetSimulationSpace(ParticleSimulationSpace value) { simulationSpace = value; }

    bool EmissionEnabled() const { return emissionEnabled; }
    void SetEmissionEnabled(bool value) { emissionEnabled = value; }
    float RateOverTime() const { return rateOverTime; }
    void SetRateOverTime(float value) { rateOverTime = value; }

    float ShapeAngle() const { return shapeAngle; }
    void SetShapeAngle(float degrees) { shapeAngle = degrees; }
    float ShapeRadius() const { return shapeRadius; }
    void SetShapeRadius(float value) { shapeRadius = value; }

    bool ColorOverLifetimeEnabled() const { return colorOverLifetimeEnabled; }
    void SetColorOverLifetimeEnabled(bool value) { colorOverLifetimeEnabled = value; }
    ParticleColorMode ColorOverLifetimeMode() const { return colorOverLifetimeMode; }
    // One gradient for every particle; turns the lifetime colour on.
    void SetColorOverLifetime(const Gradient& gradient);
    // Each particle follows one of the two, picked at random when it is emitted; turns the
    // lifetime colour on. Changing the gradients later recolours the live particles.
    void SetColorOverLifetime(const Gradient& first, const Gradient& second);
    const Gradient& ColorOverLifetime() const { return colorOverLifetime; }
    const Gradient& ColorOverLifetime2() const { return colorOverLifetime2; }

    void SetRandomSeed(uint32_t seed);

    // The box around the live particles and the object's position.
    Bounds GetBounds() const override;

    void OnCreate() override;
    void OnEnable() override;

    static void RegisterType(TypeRegistry& registry);

protected:
    const char* DefaultShader() const override { return "Particle"; }

private:
    void EmitOne();

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime = ParticleRange::Constant(5);
    ParticleRange startSpeed = ParticleRange::Constant(5);
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool emissionEnabled = true;
    float rateOverTime = 10;
    float shapeAngle = 25;
    float shapeRadius = 0;
    bool colorOverLifetimeEnabled = false;
    ParticleColorMode colorOverLifetimeMode = ParticleColorMode::Gradient;
    Gradient colorOverLifetime;
    Gradient colorOverLifetime2;
    int randomSeed = 0;

    std::vector<Particle> particles;
    std::mt19937 random;
    bool seeded = false;
    bool playing = false;
    float playTime = 0;
    float emissionDebt = 0;
};

}  // namespace Engine
