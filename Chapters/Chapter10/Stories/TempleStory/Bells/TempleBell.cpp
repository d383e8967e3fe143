/*
 * Swings a bell on a tap, and keeps a door's two pictures in step with its state. The bell sets
 * the "Dangle" trigger and waits for its clip to call FinishAnimation, which raises Dangled for
 * TempleBellRoot. That root gives each door its starting state through Initialize and later calls
 * OpenDoor when a pair of rings matches.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Bells/TempleBell.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void TempleBell::OnPointerUp() {
    if (isAnimating) return;
    auto* animator = RequireAnimator(*this);
    // Without an animator the bell stays free, as no clip would come to clear isAnimating.
    if (!animator) return;
    isAnimating = true;
    animator->SetTrigger("Dangle");
}

void TempleBell::FinishAnimation() {
    BellEventArgs args;
    args.bell = this;
    Dangled.Raise(this, args);
    // Cleared after the event, so the bell still counts as swinging when Dangled is raised.
    isAnimating = false;
}

void TempleBell::PlaySound() { PlayIfSet(bellSound.Get()); }

void TempleBell::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBell>("TempleBell")
        .Field("bellSound", &TempleBell::bellSound)
        .Method("FinishAnimation", &TempleBell::FinishAnimation)
        .Method("PlaySound", &TempleBell::PlaySound);
}

void TempleBellDoor::Show(bool open) const {
    if (auto* shut = closed.Get()) shut->GetGameObject().SetActive(!open);
    if (auto* shown = opened.Get()) shown->GetGameObject().SetActive(open);
}

// Sets state and pictures together whatever they were before, which is how a stored door comes
// back open.
void TempleBellDoor::Initialize(BellDoorState state) {
    currentState = state;
    Show(state == BellDoorState::OPENED);
}

void TempleBellDoor::OpenDoor() {
    // A door that is already open is left alone, so ringing its pair again changes nothing here.
    if (currentState != BellDoorState::CLOSED) return;
    Show(true);
    currentState = BellDoorState::OPENED;
}

void TempleBellDoor::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBellDoor>("TempleBellDoor")
        .Field("closed", &TempleBellDoor::closed)
        .Field("opened", &TempleBellDoor::opened);
}

}  // namespace Game
