/*
 * Turns each state change of a pad into an animator trigger plus a stored UP or DOWN, which the
 * tour's rules read back through PadPosition. Pads and the reset pad don't act on a tap
 * themselves; they only raise an event with themselves as sender.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeLilyPadBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void HomeLilyPadBehaviour::SetTrigger(const char* trigger, LilyPadPosition position) {
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger(trigger);
    // The position is stored even without an animator, so the rules don't depend on the picture.
    padPosition = position;
}

void HomeLilyPadBehaviour::Flicker() { SetTrigger("Flicker", LilyPadPosition::UP); }
void HomeLilyPadBehaviour::Idle() { SetTrigger("Idle", LilyPadPosition::UP); }
void HomeLilyPadBehaviour::MoveUp() { SetTrigger("Up", LilyPadPosition::UP); }

void HomeLilyPadBehaviour::MoveDown() {
    // A final pad stays UP for good, and the completion test has to exempt it for that reason.
    if (!isFinalPad) SetTrigger("Down", LilyPadPosition::DOWN);
}

void HomeLilyPadBehaviour::OnPointerUpAsButton() {
    if (Moved.HandlerCount() > 0) Moved.Raise(this, Engine::EventArgs{});
}

void HomeLilyPadBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<LilyPadPosition>({{"UP", LilyPadPosition::UP}, {"DOWN", LilyPadPosition::DOWN}});
    registry.Register<HomeLilyPadBehaviour, BufferedMonoBehaviour>("HomeLilyPadBehaviour")
        .Field("isFinalPad", &HomeLilyPadBehaviour::isFinalPad);
}

void HomeFrogResetBehaviour::OnPointerUpAsButton() {
    if (Reset.HandlerCount() > 0) Reset.Raise(this, Engine::EventArgs{});
}

void HomeFrogResetBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeFrogResetBehaviour>("HomeFrogResetBehaviour");
}

}  // namespace Game
