/*
 * Declares the component that joins the taps, the two levers and the bait holder into one machine.
 * The parts are reached through handles, while the drop counts live in one array inside the
 * component. The brewing and infusing runs each have a transaction of their own, and the public
 * animation events are where an animation calls back into the machine.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
// Forward declarations are enough because this header names these types just as handle arguments,
// pointers or references. A source file that uses their members must include the full headers.
class Animator;
class Material;
class ParticleSystem;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class AlchemyLeverBehaviour;
class AlchemyPressBehaviour;
class BaitHolderBehaviour;
class EnvironmentStorage;
class PlayerProgressService;
class SoundManager;
class TapBehaviour;

// The brewing machine: three taps pour drops of three colours into the liquid; the potion lever
// brews the potion from exactly 2, 1 and 3 drops, the bait lever infuses the bait in the holder
// with the mixture's counts. Every visit starts with an empty machine.
class AlchemyMachineControllerBehaviour : public Engine::Component {
public:
    // The phase constants are character pointers, so compare them with std::string text and not
    // with each other by address.
    static constexpr const char* PHASE_POTION = "POTION";
    static constexpr const char* PHASE_BAIT = "BAIT";
    static constexpr const char* AnimationRanMarker = "AnimationRan";
    static constexpr const char* HeightParameter = "_Height";
    static constexpr const char* DropColorParameter = "_BaseColor";
    static constexpr const char* UnknownTapWarning = "A tap that is not one of the machine's taps was pressed.";
    static constexpr int ColorCount = 3;

    Engine::Handle<Engine::SpriteRenderer> blendedLiquid;
    Engine::Handle<AlchemyLeverBehaviour> potionLever;
    Engine::Handle<AlchemyLeverBehaviour> baitLever;
    Engine::Handle<BaitHolderBehaviour> baitHolder;
    std::vector<Engine::Handle<TapBehaviour>> taps;
    std::vector<Engine::Color> dropColors;
    int colorIncrements = 3;
    float animationTime = 0.5f;
    Engine::Handle<Engine::ParticleSystem> dropParticles;
    Engine::Handle<SoundManager> puffSound;
    std::string honeyCheckpoint;
    std::string burnerCheckpoint;
    std::string potionCreatedCheckpoint;
    std::string envFishingRodState;
    std::string envBaitLeverEnabled;
    std::string envPotionLeverEnabled;

    // The liquid level, 0 (empty) to 1 (full).
    float Height() const;
    void SetHeight(float level);
    // Returns a reference to the live counts, not a snapshot. Copy the array if the values must
    // outlast a later pour or reset.
    const std::array<int, ColorCount>& ColorValues() const { return colorValues; }
    bool IsWorking() const { return isWorking; }

    // Animation events.
    void StartSecondaryPhase();
    void ClearBlendedLiquid();
    void PlayPuffSound();
    void FinishCreatePotion();
    void FinishCreateBait();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ApplyLeverRule();
    void OnTapClicked(const AlchemyPressBehaviour* tap);
    // The transaction comes by reference because the potion and the bait have separate ones, so
    // one method can serve both.
    void StartRun(const char* phase, HeldAnimationTransaction& transaction);
    void SetControlsInteractable(bool interactable, bool tapsOnly = false);
    void ResetMachine();
    void SetColorQuantity(int color, float value);
    float ColorQuantity(int color) const;
    Engine::Sequence Pour(int color);
    Engine::Sequence DrainLiquid();

    PlayerProgressService* playerProgressService = nullptr;
    EnvironmentStorage* environment = nullptr;
    Engine::Handle<Engine::Animator> animator;
    Engine::SubscriptionBag subscriptions;

    // The braces set the three counts to zero; without them the ints would start with
    // indeterminate values.
    std::array<int, ColorCount> colorValues{};
    bool addColorRunning = false;
    bool heightResetRunning = false;
    std::string baitSerializedData;
    bool potionSuccess = false;
    bool isWorking = false;
    // Held as a std::string, so comparing it with PHASE_POTION or PHASE_BAIT compares characters.
    std::string currentPhase;
    HeldAnimationTransaction createPotionAnimTransaction;
    HeldAnimationTransaction createBaitAnimTransaction;
};

}  // namespace Game
