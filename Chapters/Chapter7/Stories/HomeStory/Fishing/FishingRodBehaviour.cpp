/*
 * Runs the fishing rod as a stored state machine: idle, baited, moving down, moving up, up with a
 * fish, and back to idle. Clicks on the hook and the reel start the steps that wait for the
 * player, while the Move sequence ends the two moving steps by itself. AdvanceState is the one
 * place that changes the state after start, and it stores each change, so BufferedOnStart can
 * rebuild the scene from it. The bait code is stored separately and gives both the fish's colours
 * and the verdict on it.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishingRodBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishingLineBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

// The inverse of SetValue: with levels 0 and -3, a height of -1.5 gives 0.5.
float FishingRodBehaviour::Value() const {
    const float range = topLevel - bottomLevel;
    // A rod whose two levels are one has no travel.
    return range != 0 ? std::clamp((height - bottomLevel) / range, 0.0f, 1.0f) : 1.0f;
}

// Moves hook, line and reel together from one value. With the default three rotations, 0.5 turns
// the reel to 3 * 0.5 * 360 = 540 degrees.
void FishingRodBehaviour::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    height = bottomLevel + (topLevel - bottomLevel) * value;
    if (auto* hook = hookRoot.Get()) {
        auto position = hook->GetTransform().Position();
        position.y = height;
        hook->GetTransform().SetPosition(position);
    }
    // Comes after the hook has moved, because the line reads the objects' positions at the moment
    // of the call.
    if (auto* line = fishingLine.Get()) line->UpdatePositions();
    if (auto* reel = mulinetaRoot.Get()) reel->GetTransform().SetLocalEulerAngles({0, 0, fullRotations * value * 360});
}

std::string FishingRodBehaviour::BaitCode() const {
    auto* environment = GameController::Instance().EnvironmentStorage();
    return StoredValue::Text(environment, envFishingRodBaitCode).value_or("");
}

void FishingRodBehaviour::SetBaitCode(const std::string& code) {
    if (auto* environment = GameController::Instance().EnvironmentStorage()) environment->Set(envFishingRodBaitCode, code);
}

void FishingRodBehaviour::Store() {
    if (auto* environment = GameController::Instance().EnvironmentStorage()) {
        environment->Set(envFishingRodState, RodStateName(state));
    }
}

// Rebuilds hook, sprite and fish from the stored state. A move that was cut short is not replayed
// from where it stopped: the hook is put at the end of that move and the state advances as if it
// had arrived.
void FishingRodBehaviour::BufferedOnStart() {
    animator = RequireAnimator(*this);
    if (auto* spot = hookButton.Get()) {
        subscriptions.Add(spot->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { OnHookClicked(); }));
    }
    if (auto* spot = mulinetaButton.Get()) {
        subscriptions.Add(spot->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { UseRod(); }));
    }
    auto* environment = GameController::Instance().EnvironmentStorage();
    state = StoredRodState(environment, envFishingRodState);
    switch (state) {
        case RodState::IDLE:
        case RodState::BAIT_INSERTED:
            SetValue(1);
            ShowHook(state == RodState::BAIT_INSERTED);
            break;
        // The descent counts as done; AdvanceState then creates the fish and starts the way up.
        case RodState::MOVING_DOWN:
            ShowHook(false);
            SetValue(0);
            AdvanceState();
            break;
        // AdvanceState creates no fish when leaving this state, so it is made here. The rod ends
        // at the top with the fish, waiting for a click.
        case RodState::MOVING_UP:
            ShowHook(false);
            CreateFish();
            SetValue(1);
            AdvanceState();
            break;
        case RodState::UP_WITH_FISH:
            SetValue(1);
            ShowHook(false);
            CreateFish();
            break;
    }
}

// A scene left during a move or a throw would otherwise leave its transaction open, since neither
// Move nor FinishThrow would come to close it.
void FishingRodBehaviour::OnDestroy() {
    subscriptions.Clear();
    throwFishAnimTransaction.FinishIfOpen();
    useRodAnimTransaction.FinishIfOpen();
}

// Performs the one step that leads out of the current state, so callers have to check the state
// first: a stray call from IDLE would bait the hook.
void FishingRodBehaviour::AdvanceState() {
    switch (state) {
        case RodState::IDLE:
            state = RodState::BAIT_INSERTED;
            ShowHook(true);
            break;
        case RodState::BAIT_INSERTED:
            state = RodState::MOVING_DOWN;
            PlayIfSet(reelSound.Get());
            // Held over both moves, down and up, and finished when the hook is back at the top.
            useRodAnimTransaction.Open();
            StartSequence(Move(0));
            break;
        case RodState::MOVING_DOWN:
            state = RodState::MOVING_UP;
            // Already open after a normal descent; after a restart in MOVING_DOWN it is not, so it
            // is opened here.
            if (!useRodAnimTransaction.IsOpen()) useRodAnimTransaction.Open();
            ShowHook(false);
            CreateFish();
            PlayIfSet(reelSound.Get());
            StartSequence(Move(1));
            break;
        case RodState::MOVING_UP:
            state = RodState::UP_WITH_FISH;
            if (useRodAnimTransaction.IsOpen()) useRodAnimTransaction.Finish();
            break;
        // The stored bait code stays as it is; the next AddBait overwrites it.
        case RodState::UP_WITH_FISH:
            state = RodState::IDLE;
            DestroyFish();
            ShowHook(false);
            break;
    }
    Store();
}

// Moves evenly in time from the current value to the target, then advances the state. The splash
// thresholds are shares of the trip: with the defaults it comes at 0.4 going up and at 1 - 0.4 =
// 0.6 going down. On a full trip both are value 0.4, the same height.
Engine::Sequence FishingRodBehaviour::Move(float target) {
    const float start = Value();
    const float threshold = target >= start ? goingUpSplashPercent : 1 - goingDownSplashPercent;
    bool splashed = false;
    for (float elapsed = 0; elapsed <= transitionTime; elapsed += Engine::Clock::DeltaTime()) {
        const float t = transitionTime > 0 ? std::clamp(elapsed / transitionTime, 0.0f, 1.0f) : 1.0f;
        SetValue(start + (target - start) * t);
        if (!splashed && t >= threshold) {
            PlayIfSet(splashSound.Get());
            // Inside this condition target names the animator, not the value the hook moves to.
            if (auto* target = animator.Get()) target->SetTrigger("HookSplash");
            splashed = true;
        }
        co_await Engine::NextFrame();
    }
    // The last frame can stop short of the end, so the exact target is set before the state
    // advances.
    SetValue(target);
    AdvanceState();
}

void FishingRodBehaviour::ShowHook(bool baited) {
    if (auto* renderer = hookRenderer.Get()) renderer->SetSprite(baited ? baitedHookSprite : emptyHookSprite);
}

// Needs the bait code to be stored already, as the fish's colours are read from it. Without a
// parent or a template the rod goes on without a fish.
void FishingRodBehaviour::CreateFish() {
    auto* parent = fishParent.Get();
    if (!parent || !fishTemplate) return;
    auto& copy = Engine::World::Current().Instantiate(*fishTemplate, parent);
    auto* fish = copy.GetComponent<FishBehaviour>();
    fishBehaviour = fish;
    if (!fish) return;
    const auto counts = BaitCounts(BaitCode());
    for (int i = 0; i < 3; ++i) fish->SetColor(i, counts[i]);
}

// Goes by the children of fishParent and not by fishBehaviour, so other objects placed under that
// parent are treated as the fish too.
void FishingRodBehaviour::DestroyFish() {
    if (auto* parent = fishParent.Get()) {
        auto& transform = parent->GetTransform();
        for (size_t i = 0; i < transform.ChildCount(); ++i) Engine::Destroy(transform.GetChild(i).GetGameObject());
    }
    fishBehaviour = nullptr;
}

// The hook takes bait when idle and gives up the fish when one is up; in the other states a click
// does nothing. Adding bait leads to BAIT_INSERTED, so one click cannot also reach the second
// check.
void FishingRodBehaviour::OnHookClicked() {
    auto* inventory = GameController::Instance().InventoryService();
    if (state == RodState::IDLE && inventory && inventory->SelectedItem()) {
        const auto& selected = *inventory->SelectedItem();
        if (selected.ItemDefinition && selected.ItemDefinition->Name == infusedBaitItemName) {
            AddBait(selected.Content, selected.ItemDefinition);
        }
    }
    if (state == RodState::UP_WITH_FISH) JudgeFish();
}

void FishingRodBehaviour::AddBait(const std::string& baitCode, const ItemDefinition* item) {
    if (state != RodState::IDLE) return;
    // Stored before the item is removed, because baitCode can refer to the content of that very
    // item.
    SetBaitCode(baitCode);
    if (auto* inventory = GameController::Instance().InventoryService(); inventory && item) inventory->RemoveItem(item);
    PlayIfSet(baitSound.Get());
    AdvanceState();
}

void FishingRodBehaviour::UseRod() {
    // Ignoring the reel in the other states keeps a second Move from starting while one runs.
    if (state == RodState::BAIT_INSERTED) AdvanceState();
}

// The code is compared as text, so "03,2,2" is wrong although it gives the same colours as
// "3,2,2". Once the checkpoint is reached, whatever fish is up leads to the closeup.
void FishingRodBehaviour::JudgeFish() {
    auto& controller = GameController::Instance();
    auto* progress = controller.PlayerProgressService();
    if (progress && !progress->HasReached(checkpointName)) {
        if (correctCode != BaitCode()) {
            ThrowFish();
            return;
        }
        ReachStoryCheckpoint(checkpointName, *this);
    }
    ChangeToRoomScene(closeupSceneName, *this);
}

// Only starts the throw; the fish goes when FinishThrow is called. Until then isThrowing swallows
// further clicks on the hook.
void FishingRodBehaviour::ThrowFish() {
    if (isThrowing) return;
    auto* target = animator.Get();
    if (!target) {
        AdvanceState();  // nothing would end the throw: the fish goes at once
        return;
    }
    isThrowing = true;
    throwFishAnimTransaction.Open();
    target->SetTrigger("Throw");
}

void FishingRodBehaviour::FinishThrow() {
    // The state check keeps a late or repeated call from pushing the rod out of another state.
    if (state == RodState::UP_WITH_FISH) AdvanceState();
    isThrowing = false;
    if (throwFishAnimTransaction.IsOpen()) throwFishAnimTransaction.Finish();
}

void FishingRodBehaviour::FishSplashSound() { PlayIfSet(splashSound.Get()); }

void FishingRodBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<FishingRodBehaviour, BufferedMonoBehaviour>("FishingRodBehaviour")
        .Field("hookRoot", &FishingRodBehaviour::hookRoot)
        .Field("mulinetaRoot", &FishingRodBehaviour::mulinetaRoot)
        .Field("fishParent", &FishingRodBehaviour::fishParent)
        .Field("fishingLine", &FishingRodBehaviour::fishingLine)
        .Field("topLevel", &FishingRodBehaviour::topLevel)
        .Field("bottomLevel", &FishingRodBehaviour::bottomLevel)
        .Field("fullRotations", &FishingRodBehaviour::fullRotations)
        .Field("transitionTime", &FishingRodBehaviour::transitionTime)
        .Field("envFishingRodState", &FishingRodBehaviour::envFishingRodState)
        .Field("envFishingRodBaitCode", &FishingRodBehaviour::envFishingRodBaitCode)
        .Field("infusedBaitItemName", &FishingRodBehaviour::infusedBaitItemName)
        .Field("closeupSceneName", &FishingRodBehaviour::closeupSceneName)
        .Field("emptyHookSprite", &FishingRodBehaviour::emptyHookSprite)
        .Field("baitedHookSprite", &FishingRodBehaviour::baitedHookSprite)
        .Field("hookRenderer", &FishingRodBehaviour::hookRenderer)
        .Field("hookButton", &FishingRodBehaviour::hookButton)
        .Field("mulinetaButton", &FishingRodBehaviour::mulinetaButton)
        .Field("fishTemplate", &FishingRodBehaviour::fishTemplate)
        .Field("correctCode", &FishingRodBehaviour::correctCode)
        .Field("checkpointName", &FishingRodBehaviour::checkpointName)
        .Field("splashSound", &FishingRodBehaviour::splashSound)
        .Field("reelSound", &FishingRodBehaviour::reelSound)
        .Field("baitSound", &FishingRodBehaviour::baitSound)
        .Field("goingDownSplashPercent", &FishingRodBehaviour::goingDownSplashPercent)
        .Field("goingUpSplashPercent", &FishingRodBehaviour::goingUpSplashPercent)
        .Method("UseRod", &FishingRodBehaviour::UseRod)
        .Method("FinishThrow", &FishingRodBehaviour::FinishThrow)
        .Method("FishSplashSound", &FishingRodBehaviour::FishSplashSound);
}

}  // namespace Game
