/*
 * Handles taps on helicopter props: a safe door, a boarded window that breaks in stages, and nuts
 * that are unscrewed with a tool. The window only counts hits and raises Reached after the last
 * stage; a separate component on the same object turns that event into a checkpoint. Window stage
 * and nut count are kept in the stored environment, so they do not depend on the lifetime of these
 * components. A nut works in two steps: the tap starts the animation, and Finish later records the
 * result.
 */
#include "Chapters/Chapter9/Stories/DesertStory/ItemUses/DesertHelicopterProps.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void DesertHelicopterSafeDoor::OnStart() { services = DesertServices::Take(); }

void DesertHelicopterSafeDoor::OnPointerUp() {
    // The item is taken only if the player still owns it; the checkpoint is reached either way.
    if (services.Owns(itemName)) services.Remove(itemName);
    services.Reach(checkpointName, *this);
}

void DesertHelicopterSafeDoor::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertHelicopterSafeDoor>("DesertHelicopterSafeDoor")
        .Field("checkpointName", &DesertHelicopterSafeDoor::checkpointName)
        .Field("itemName", &DesertHelicopterSafeDoor::itemName);
}

void DesertBoardWindow::OnStart() {
    services = DesertServices::Take();
    // The state has to be loaded before the sprites are switched, as ShowCurrentWindow shows
    // whatever currentState holds.
    LoadStateFromEnvironment();
    ShowCurrentWindow();
}

void DesertBoardWindow::LoadStateFromEnvironment() {
    // Three sprites give the range 0 to 2. With no sprites the max keeps `last` at 0 instead of
    // -1, because std::clamp needs a lower bound that is not above the upper one.
    const int last = std::max(0, static_cast<int>(sprites.size()) - 1);
    currentState = StoredValue::Int(services.environment, envKey, StoredRange::Mended(0, last))
                       .value_or(std::clamp(initialState, 0, last));
}

void DesertBoardWindow::ShowCurrentWindow() {
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Enables the sprite of the current state and disables the others, so one stage is visible
        // at a time.
        if (auto* sprite = sprites[i].Get()) sprite->SetEnabled(static_cast<int>(i) == currentState);
    }
}

void DesertBoardWindow::SetStateToEnvironment() const { services.Store(envKey, std::to_string(currentState)); }

void DesertBoardWindow::PlaySound() {
    if (auto* sound = smashSound.Get()) sound->PlaySound();
}

// With three sprites and state 0, two hits with the item selected move the state to 1 and then 2,
// each with a sound and a store. The third finds no further sprite and raises Reached, leaving the
// state unchanged.
void DesertBoardWindow::OnPointerUp() {
    if (!services.SelectedIs(itemName)) return;
    if (currentState + 1 < static_cast<int>(sprites.size())) {
        PlaySound();
        ++currentState;
        ShowCurrentWindow();
        SetStateToEnvironment();
    } else {
        Reached.Raise(this, {});
    }
}

void DesertBoardWindow::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBoardWindow>("DesertBoardWindow")
        .Field("sprites", &DesertBoardWindow::sprites)
        .Field("envKey", &DesertBoardWindow::envKey)
        .Field("itemName", &DesertBoardWindow::itemName)
        .Field("smashSound", &DesertBoardWindow::smashSound);
}

void DesertBoardWindowCheckpoint::OnStart() {
    services = DesertServices::Take();
    auto* window = GetComponent<DesertBoardWindow>();
    if (!window) {
        Engine::Log::Warning("Window checkpoint \"{0}\" has no window on its object; it stays inert.",
                             GetGameObject().Name());
        return;
    }
    reached = window->Reached.Subscribe([this](void*, const Engine::EventArgs&) { OnReached(); });
}

void DesertBoardWindowCheckpoint::OnReached() { services.Reach(checkpointName, *this); }

// The handler captures `this`, so it is removed along with the component.
void DesertBoardWindowCheckpoint::OnDestroy() { reached.Reset(); }

void DesertBoardWindowCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBoardWindowCheckpoint>("DesertBoardWindowCheckpoint")
        .Field("checkpointName", &DesertBoardWindowCheckpoint::checkpointName);
}

void DesertNutUnscrew::OnStart() {
    services = DesertServices::Take();
    if (auto* found = RequireAnimator(*this)) animator = *found;
}

void DesertNutUnscrew::OnPointerUp() {
    // An unscrewed nut stays so: counting it again would take the tool from the other nut.
    if (isAnimating || services.HasReached(checkpointName) || !services.SelectedIs(itemName)) return;
    // Blocks further taps until Finish, so one unscrewing cannot be started or counted twice.
    isAnimating = true;
    if (auto* found = animator.Get()) found->SetTrigger(UnscrewTrigger);
    animTransaction.Open();
}

// The checkpoint is reached before isAnimating is cleared, so a tap always meets one of the two
// guards in OnPointerUp.
void DesertNutUnscrew::Finish() {
    services.Reach(checkpointName, *this);
    CheckStateFromEnvironment();
    isAnimating = false;
    animTransaction.FinishIfOpen();
}

// The count lives in the environment because the nuts share it. The first nut finds no count,
// stores "1" and leaves the tool; the next reads 1, stores the smaller of 2 and Nuts, and takes
// the tool away.
void DesertNutUnscrew::CheckStateFromEnvironment() {
    if (const auto count = StoredValue::Int(services.environment, ENV_KEY, StoredRange::Count(Nuts))) {
        services.Store(ENV_KEY, std::to_string(std::min(*count + 1, Nuts)));
        services.Remove(itemName);
    } else {
        services.Store(ENV_KEY, "1");
    }
}

void DesertNutUnscrew::PlaySound() {
    if (auto* sound = unscrewSound.Get()) sound->PlaySound();
}

// Closes the transaction if the nut is destroyed in mid-animation, before Finish could do so.
void DesertNutUnscrew::OnDestroy() { animTransaction.FinishIfOpen(); }

void DesertNutUnscrew::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertNutUnscrew>("DesertNutUnscrew")
        .Field("checkpointName", &DesertNutUnscrew::checkpointName)
        .Field("itemName", &DesertNutUnscrew::itemName)
        .Field("unscrewSound", &DesertNutUnscrew::unscrewSound)
        .Method("Finish", &DesertNutUnscrew::Finish)
        .Method("PlaySound", &DesertNutUnscrew::PlaySound);
}

}  // namespace Game
