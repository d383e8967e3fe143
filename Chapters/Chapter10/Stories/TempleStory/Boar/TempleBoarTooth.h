#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;
struct Checkpoint;

// A tooth of the carved boar: each tap turns it one of `rotations` steps round, at once, and
// stores its position under "boar tooth " + its name.
class TempleBoarTooth : public Engine::Component {
public:
    static constexpr const char* KeyPrefix = "boar tooth ";

    // Editor fields.
    int rotations = 4;
    int initialCounter = 0;
    int correctCounter = 0;
    Engine::Handle<SoundManager> toothSound;

    int RotationsCounter() const { return rotationsCounter; }
    float Angle() const;
    bool IsInCorrectPosition() const { return rotationsCounter == correctCounter; }
    const std::string& EnvKey() const { return envKey; }

    Engine::Event<Engine::EventArgs> Pressed;

    void LoadStateFromEnvironment();
    void RotateTooth(float angle);
    void SetStateToEnvironment() const;
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int Steps() const { return rotations > 0 ? rotations : 1; }

    int rotationsCounter = 0;
    std::string envKey;
};

// The boar: when every tooth stands at its correct position after a tap, the checkpoint is reached.
class TempleBoarTeeth : public Engine::Component {
public:
    // Editor fields.
    std::vector<Engine::Handle<TempleBoarTooth>> teeth;
    std::string checkpointName;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnPressed();

    const Checkpoint* checkpoint = nullptr;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
