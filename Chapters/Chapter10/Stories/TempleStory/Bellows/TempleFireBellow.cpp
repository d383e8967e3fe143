/*
 * Plays a bellows' blowing clip on a tap and announces when the clip is done. The tap sets the
 * animator trigger, and the clip then calls back through the methods registered by name:
 * StartAnimation switches off the colliders of the fire's bellows, and FinishAnimation raises
 * Finished and switches them on again. TempleLightTheFire listens to Finished and judges the
 * order.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleFireBellow.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleLightTheFire.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleOwner.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void TempleFireBellow::OnStart() { root = OwnerTwoLevelsUp<TempleLightTheFire>(*this); }

void TempleFireBellow::OnPointerUp() {
    if (isAnimating) return;
    auto* animator = RequireAnimator(*this);
    // Leaving before the flag is set matters: FinishAnimation is what clears isAnimating, and
    // without an animator no clip would call it.
    if (!animator) return;
    isAnimating = true;
    animator->SetTrigger(triggerName);
}

// Goes through the fire's whole list, so one bellows blocks or frees its neighbours too. Empty
// handles and bellows without a box collider are passed over.
void TempleFireBellow::EnableColliders(bool value) const {
    const auto* fire = root.Get();
    if (!fire) return;
    for (const auto& bellow : fire->Bellows()) {
        auto* collider = bellow.Get() ? bellow->GetComponent<Engine::BoxCollider2D>() : nullptr;
        if (collider) collider->SetEnabled(value);
    }
}

void TempleFireBellow::StartAnimation() { EnableColliders(false); }

void TempleFireBellow::FinishAnimation() {
    isAnimating = false;
    TempleBellowEventArgs args;
    args.bellow = this;
    // Raised while the colliders are still off.
    Finished.Raise(this, args);
    EnableColliders(true);
}

void TempleFireBellow::PlaySound() { PlayIfSet(soundManager.Get()); }

void TempleFireBellow::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleFireBellow>("TempleFireBellow")
        .Field("triggerName", &TempleFireBellow::triggerName)
        .Field("soundManager", &TempleFireBellow::soundManager)
        .Method("StartAnimation", &TempleFireBellow::StartAnimation)
        .Method("FinishAnimation", &TempleFireBellow::FinishAnimation)
        .Method("PlaySound", &TempleFireBellow::PlaySound);
}

}  // namespace Game
