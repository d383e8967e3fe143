#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/Metronome/MetronomeTypes.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;
class HomeMetronomWeight;
class SoundManager;

// The metronome's bar: dragged to one side and let go it swings between its two ends for ever,
// ticking as it passes the vertical; let go near the middle it comes back to rest. Whether it
// swings is stored, so it swings on when shown again.
class HomeMetronomeBar : public Engine::Component {
public:
    static constexpr float DegreesToSubtract = 90;
    static constexpr float TickWindow = 5;

    Engine::Handle<HomeMetronomWeight> metronomeWeight;
    float dragSpeed = 10;
    float maxRotation = 30;
    float timeToMiddle = 0.5f;
    // May be empty.
    Engine::Handle<SoundManager> tickSound;
    std::string envKey;

    MetronomeBarState BarState() const { return barState; }
    // The half-swing time of the weight's mark.
    float TimeToRotate() const;
    void EnableCollider(bool enabled);

    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float PointerAngle() const;
    float CurrentAngle() const;
    void StartMoving(int index);
    void Step(MetronomeBarState save, float total);
    void TickTest();
    void Save(MetronomeBarState state);
    void SetAngle(float angle);

    EnvironmentStorage* environment = nullptr;
    std::vector<MetronomeBarPosition> barPositions;
    MetronomeBarState barState = MetronomeBarState::STAY_MIDDLE;
    bool isLerping = false;
    int barPositionLerpIndex = -1;
    float elapsedTime = 0;
    Engine::Quaternion fromRotation;
    bool canTick = true;
    bool canSave = true;
    Engine::Vector3 direction{0, 1, 0};
};

// The weight on the metronome's bar: dragged up or down while the bar rests, it glides to the
// nearest mark, which sets the bar's half-swing time and is stored.
class HomeMetronomWeight : public Engine::Component {
public:
    static constexpr const char* NoWeightsMessage = "'{0}' has no weight marks; the weight stays where it is.";
    // The half swing when the weight has no marks at all.
    static constexpr float DefaultHalfSwing = 1;

    std::vector<MetronomeWeight> weights;
    float minThreshold = 0;
    float maxThreshold = 0;
    float timeToLerp = 0.3f;
    Engine::Handle<HomeMetronomeBar> metronomeBar;
    std::string envKey;
    // May be empty.
    Engine::Handle<SoundManager> weightSound;

    const std::vector<MetronomeWeight>& Weights() const { return weights; }
    const MetronomeWeight* CurrentWeight() const;
    bool IsGliding() const { return isLerping; }

    // Called by the bar when it starts.
    void Initialize();
    void EnableCollider(bool enabled);

    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool BarRests() const;
    void Place(const Engine::Vector2& point);

    EnvironmentStorage* environment = nullptr;
    std::optional<size_t> currentWeight;
    bool isLerping = false;
    bool canPlaySound = true;
    bool dragging = false;
    float elapsedTime = 0;
    Engine::Vector2 fromPosition;
    Engine::Vector2 targetPosition;
    float offset = 0;
};

}  // namespace Game
