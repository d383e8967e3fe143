/*
 * Turns a tap on a brick into two events: Pressed at once, and Finished when the press animation
 * calls back. The brick does not judge whether it was the right one; it only reports itself to its
 * subscribers.
 */
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrick.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void TempleGemMargin::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleGemMargin>("TempleGemMargin");
}

void TempleGemBrick::OnStart() { EnableCollider(false); }

// Does nothing on an object without a collider, which ColliderEnabled then reports as off.
void TempleGemBrick::EnableCollider(bool value) const {
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(value);
}

bool TempleGemBrick::ColliderEnabled() const {
    const auto* collider = GetComponent<Engine::Collider2D>();
    return collider && collider->Enabled();
}

void TempleGemBrick::OnPointerUp() {
    // Raised before the animation starts, so subscribers can block further taps while it plays.
    Pressed.Raise(this, Engine::EventArgs{});
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Press");
}

void TempleGemBrick::FinishAnimation() {
    GemBrickEventArgs args;
    // Passes the brick along so that one handler can serve all bricks and still tell which was
    // pressed.
    args.brick = this;
    Finished.Raise(this, args);
}

void TempleGemBrick::PlayBrickSound() { PlayIfSet(brickSound.Get()); }

void TempleGemBrick::RegisterType(Engine::TypeRegistry& registry) {
    // The animation events find these methods by the registered names, so renaming one here breaks
    // the clips that use it.
    registry.Register<TempleGemBrick>("TempleGemBrick")
        .Field("brickSound", &TempleGemBrick::brickSound)
        .Method("FinishAnimation", &TempleGemBrick::FinishAnimation)
        .Method("PlayBrickSound", &TempleGemBrick::PlayBrickSound);
}

}  // namespace Game
