/*
 * Mixes a liquid from three colours and makes a potion or a bait of it. Checkpoints decide which
 * levers work, and each accepted tap click adds one increment of its colour and pours it in over
 * time. A lever click starts a run: StartRun records the phase and opens a transaction,
 * StartSecondaryPhase judges the potion or writes down the bait's colours, and a finish method
 * delivers the result, empties the machine and unlocks the controls. colorValues holds the counts
 * that decide the result; the material's values only show them.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyMachineControllerBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyLeverBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitHolderBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitNames.h"
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/TapBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

namespace {
constexpr std::array<const char*, AlchemyMachineControllerBehaviour::ColorCount> ColorProperties = {
    "_Color1Quantity", "_Color2Quantity", "_Color3Quantity"};
// The increments needed of each colour, in the order of the taps. Only the counts matter, not the
// order of pouring.
constexpr std::array<int, AlchemyMachineControllerBehaviour::ColorCount> PotionRecipe = {2, 1, 3};
constexpr float DrainTime = 0.2f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void AlchemyMachineControllerBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    environment = controller.EnvironmentStorage();
    animator = RequireAnimator(*this);
    SetHeight(0);
    if (playerProgressService) {
        // Checkpoints can be reached while the machine is in use, so the rule is applied again on
        // each change as well as once below.
        subscriptions.Add(playerProgressService->CheckpointsReachedChange.Subscribe(
            [this](void*, const Engine::EventArgs&) { ApplyLeverRule(); }));
    }
    ApplyLeverRule();
    for (int color = 0; color < ColorCount; ++color) SetColorQuantity(color, 0);
    for (auto& tap : taps) {
        if (auto* target = tap.Get()) {
            // The cast from void* holds only while Clicked is raised with an AlchemyPressBehaviour
            // pointer as its sender.
            subscriptions.Add(target->Clicked.Subscribe(
                [this](void* sender, const Engine::EventArgs&) { OnTapClicked(static_cast<AlchemyPressBehaviour*>(sender)); }));
        }
    }
    if (auto* lever = potionLever.Get()) {
        subscriptions.Add(lever->Clicked.Subscribe([this](void*, const Engine::EventArgs&) {
            // Once the potion's checkpoint is reached, this lever starts no further run.
            if (isWorking || (playerProgressService && playerProgressService->HasReached(potionCreatedCheckpoint))) return;
            StartRun(PHASE_POTION, createPotionAnimTransaction);
        }));
    }
    if (auto* lever = baitLever.Get()) {
        subscriptions.Add(lever->Clicked.Subscribe([this](void*, const Engine::EventArgs&) {
            auto* holder = baitHolder.Get();
            // A bait run needs an empty bait in the holder and, by the check below, a fishing rod
            // stored as idle. Otherwise the click does nothing.
            if (isWorking || !holder || holder->State() != HolderState::HAS_EMPTY_BAIT) return;
            if (StoredRodState(environment, envFishingRodState) != RodState::IDLE) return;
            StartRun(PHASE_BAIT, createBaitAnimTransaction);
        }));
    }
}

void AlchemyMachineControllerBehaviour::OnDestroy() {
    subscriptions.Clear();
    // A run cut off here may get no finish event, so whichever transaction is still open is ended
    // now.
    createPotionAnimTransaction.FinishIfOpen();
    createBaitAnimTransaction.FinishIfOpen();
}

// Both levers need the burner checkpoint, and the potion lever needs the honey one too. Without a
// progress service nothing counts as reached and both stay off.
void AlchemyMachineControllerBehaviour::ApplyLeverRule() {
    const auto reached = [this](const std::string& name) {
        return playerProgressService && playerProgressService->HasReached(name);
    };
    const bool burner = reached(burnerCheckpoint);
    const bool honey = reached(honeyCheckpoint);
    if (auto* lever = baitLever.Get()) lever->IsInteractable = burner;
    if (auto* lever = potionLever.Get()) lever->IsInteractable = burner && honey;
    if (!burner) return;
    // The enabling animation plays once per lever per story; later the lever is shown on at once.
    const auto switchOn = [this](AlchemyLeverBehaviour* lever, const std::string& key) {
        if (!lever) return;
        // Without storage there is nowhere to note that the animation ran, so the lever is shown
        // on directly. The marker is written as soon as the animation is triggered, so the next
        // checkpoint change already takes the other branch.
        if (environment && !StoredValue::Is(environment, key, AnimationRanMarker)) {
            lever->EnableLever();
            environment->Set(key, AnimationRanMarker);
        } else {
            lever->AlreadyEnabled();
        }
    };
    switchOn(baitLever.Get(), envBaitLeverEnabled);
    if (!honey) return;
    switchOn(potionLever.Get(), envPotionLeverEnabled);
}

void AlchemyMachineControllerBehaviour::OnTapClicked(const AlchemyPressBehaviour* tap) {
    const auto found = std::find_if(taps.begin(), taps.end(), [tap](const auto& handle) { return handle.Get() == tap; });
    const auto index = static_cast<int>(found - taps.begin());
    // A tap's place in the list is its colour, so one past the last colour has no count or
    // material property to fill.
    if (found == taps.end() || index >= ColorCount) {
        Engine::Log::Warning(UnknownTapWarning);
        return;
    }
    // No increment is allowed at all when the machine is set up with none.
    if (colorIncrements <= 0 || colorValues[index] >= colorIncrements || addColorRunning) return;
    // Allows one pour at a time; the flag is cleared at the end of Pour. The count goes up at
    // once, before the liquid shows it.
    addColorRunning = true;
    ++colorValues[index];
    StartSequence(Pour(index));
}

Engine::Sequence AlchemyMachineControllerBehaviour::Pour(int color) {
    // With 4 increments and three colours, a pour adds 1 / 4 = 0.25 to its colour and 1 / 12,
    // about 0.083, to the height. The liquid is therefore full just when every colour has had all
    // its increments.
    const float colorStep = 1.0f / static_cast<float>(colorIncrements);
    const float levelStep = 1.0f / static_cast<float>(ColorCount * colorIncrements);
    // Only the taps are switched, so the end of a pour cannot unlock a lever that the checkpoint
    // rule keeps locked.
    SetControlsInteractable(false, true);
    auto* particles = dropParticles.Get();
    if (particles) {
        // A colour without an entry in dropColors keeps the tint the particles already have.
        if (color < static_cast<int>(dropColors.size())) particles->GetMaterial().SetColor(DropColorParameter, dropColors[color]);
        particles->Play();
    }
    const float q0 = ColorQuantity(color);
    const float h0 = Height();
    for (float elapsed = 0; elapsed <= animationTime; elapsed += Engine::Clock::DeltaTime()) {
        // An animationTime of 0 gives the full step on the first pass. Each value is worked out
        // from q0 and h0, not added to the last one, so uneven frames do not build up an error.
        const float t = animationTime > 0 ? Clamp01(elapsed / animationTime) : 1;
        SetColorQuantity(color, q0 + colorStep * t);
        SetHeight(h0 + levelStep * t);
        co_await Engine::NextFrame();
    }
    // The last pass can fall short of the full step, so the exact end values are set here.
    SetColorQuantity(color, q0 + colorStep);
    SetHeight(h0 + levelStep);
    if (auto* drops = dropParticles.Get()) drops->Stop();
    SetControlsInteractable(true, true);
    addColorRunning = false;
}

// The transaction passed in has to be the one that the finish method of the same phase closes.
// isWorking then refuses both levers until that method clears it.
void AlchemyMachineControllerBehaviour::StartRun(const char* phase, HeldAnimationTransaction& transaction) {
    auto* target = animator.Get();
    if (!target) return;  // without the machine's animation the run could never end
    isWorking = true;
    currentPhase = phase;
    target->SetTrigger("Start");
    if (!transaction.IsOpen()) transaction.Open();
    SetControlsInteractable(false);
}

// Relies on the phase recorded by StartRun; with any other phase no trigger is set.
void AlchemyMachineControllerBehaviour::StartSecondaryPhase() {
    auto* target = animator.Get();
    if (!target) return;
    if (currentPhase == PHASE_POTION) {
        // The counts must match exactly: 2, 1, 3 succeeds, while 2, 2, 3 fails.
        potionSuccess = colorValues == PotionRecipe;
        target->SetTrigger(potionSuccess ? "SuccessPotion" : "FailPotion");
    } else if (currentPhase == PHASE_BAIT) {
        // Counts of 1, 0 and 2 become the text 1,0,2, which is kept until FinishCreateBait hands
        // it to the holder.
        baitSerializedData = std::to_string(colorValues[0]) + "," + std::to_string(colorValues[1]) + "," +
                             std::to_string(colorValues[2]);
        target->SetTrigger("CreateBait");
    }
}

// A failed potion skips the checkpoint but still empties and unlocks the machine, so the player
// can mix again.
void AlchemyMachineControllerBehaviour::FinishCreatePotion() {
    if (potionSuccess && playerProgressService && !playerProgressService->HasReached(potionCreatedCheckpoint)) {
        ReachStoryCheckpoint(potionCreatedCheckpoint, *this);
    }
    ResetMachine();
    isWorking = false;
    SetControlsInteractable(true);
    // Finished last, when the machine is already reset and unlocked.
    if (createPotionAnimTransaction.IsOpen()) createPotionAnimTransaction.Finish();
}

void AlchemyMachineControllerBehaviour::FinishCreateBait() {
    // Uses the text recorded in the secondary phase, so this does not depend on the counts that
    // are reset next.
    if (auto* holder = baitHolder.Get()) holder->InfuseBait(baitSerializedData);
    ResetMachine();
    isWorking = false;
    SetControlsInteractable(true);
    if (createBaitAnimTransaction.IsOpen()) createBaitAnimTransaction.Finish();
}

void AlchemyMachineControllerBehaviour::SetControlsInteractable(bool interactable, bool tapsOnly) {
    for (auto& tap : taps) {
        if (auto* target = tap.Get()) target->IsInteractable = interactable;
    }
    if (tapsOnly) return;
    // This does not ask the checkpoint rule again. A lever that the story has not enabled still
    // ignores presses through its own isEnabled flag.
    if (auto* lever = potionLever.Get()) lever->IsInteractable = interactable;
    if (auto* lever = baitLever.Get()) lever->IsInteractable = interactable;
}

// Clears the counts and the shown liquid together, so the next mix starts from nothing in both.
void AlchemyMachineControllerBehaviour::ResetMachine() {
    colorValues = {};
    SetHeight(0);
    for (int color = 0; color < ColorCount; ++color) SetColorQuantity(color, 0);
}

// Drains only what is shown: colorValues stays as it is until ResetMachine. A call during a drain
// is ignored, so two drains never set the height at once.
void AlchemyMachineControllerBehaviour::ClearBlendedLiquid() {
    if (heightResetRunning) return;
    heightResetRunning = true;
    StartSequence(DrainLiquid());
}

Engine::Sequence AlchemyMachineControllerBehaviour::DrainLiquid() {
    const float h0 = Height();
    for (float elapsed = 0; elapsed <= DrainTime; elapsed += Engine::Clock::DeltaTime()) {
        // Halfway through, at 0.1 of 0.2 seconds, a starting height of 0.5 is shown as 0.25.
        SetHeight(h0 * (1 - Clamp01(elapsed / DrainTime)));
        co_await Engine::NextFrame();
    }
    SetHeight(0);
    // The colours are cleared only after the height is down, so the liquid keeps its look while it
    // sinks.
    for (int color = 0; color < ColorCount; ++color) SetColorQuantity(color, 0);
    heightResetRunning = false;
}

void AlchemyMachineControllerBehaviour::PlayPuffSound() { PlayIfSet(puffSound.Get()); }

float AlchemyMachineControllerBehaviour::Height() const {
    auto* liquid = blendedLiquid.Get();
    // The material's range of 0.5 to 1 stands for levels 0 to 1, so 0.75 reads as (0.75 - 0.5) /
    // 0.5 = 0.5. SetHeight does the reverse, and the two must change together or each pour would
    // start from a wrong level.
    return liquid ? Clamp01((liquid->GetMaterial().GetFloat(HeightParameter) - 0.5f) / 0.5f) : 0;
}

void AlchemyMachineControllerBehaviour::SetHeight(float level) {
    if (auto* liquid = blendedLiquid.Get()) liquid->GetMaterial().SetFloat(HeightParameter, 0.5f + 0.5f * Clamp01(level));
}

float AlchemyMachineControllerBehaviour::ColorQuantity(int color) const {
    auto* liquid = blendedLiquid.Get();
    return liquid ? liquid->GetMaterial().GetFloat(ColorProperties[color]) : 0;
}

void AlchemyMachineControllerBehaviour::SetColorQuantity(int color, float value) {
    if (auto* liquid = blendedLiquid.Get()) liquid->GetMaterial().SetFloat(ColorProperties[color], value);
}

// The names are text apart from the members they point to, so renaming a member leaves its
// registered name as it was.
void AlchemyMachineControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<AlchemyMachineControllerBehaviour>("AlchemyMachineControllerBehaviour")
        .Field("blendedLiquid", &AlchemyMachineControllerBehaviour::blendedLiquid)
        .Field("potionLever", &AlchemyMachineControllerBehaviour::potionLever)
        .Field("baitLever", &AlchemyMachineControllerBehaviour::baitLever)
        .Field("baitHolder", &AlchemyMachineControllerBehaviour::baitHolder)
        .Field("taps", &AlchemyMachineControllerBehaviour::taps)
        .Field("dropColors", &AlchemyMachineControllerBehaviour::dropColors)
        .Field("colorIncrements", &AlchemyMachineControllerBehaviour::colorIncrements)
        .Field("animationTime", &AlchemyMachineControllerBehaviour::animationTime)
        .Field("dropParticles", &AlchemyMachineControllerBehaviour::dropParticles)
        .Field("puffSound", &AlchemyMachineControllerBehaviour::puffSound)
        .Field("honeyCheckpoint", &AlchemyMachineControllerBehaviour::honeyCheckpoint)
        .Field("burnerCheckpoint", &AlchemyMachineControllerBehaviour::burnerCheckpoint)
        .Field("potionCreatedCheckpoint", &AlchemyMachineControllerBehaviour::potionCreatedCheckpoint)
        .Field("envFishingRodState", &AlchemyMachineControllerBehaviour::envFishingRodState)
        .Field("envBaitLeverEnabled", &AlchemyMachineControllerBehaviour::envBaitLeverEnabled)
        .Field("envPotionLeverEnabled", &AlchemyMachineControllerBehaviour::envPotionLeverEnabled)
        .Method("StartSecondaryPhase", &AlchemyMachineControllerBehaviour::StartSecondaryPhase)
        .Method("ClearBlendedLiquid", &AlchemyMachineControllerBehaviour::ClearBlendedLiquid)
        .Method("PlayPuffSound", &AlchemyMachineControllerBehaviour::PlayPuffSound)
        .Method("FinishCreatePotion", &AlchemyMachineControllerBehaviour::FinishCreatePotion)
        .Method("FinishCreateBait", &AlchemyMachineControllerBehaviour::FinishCreateBait);
}

}  // namespace Game
