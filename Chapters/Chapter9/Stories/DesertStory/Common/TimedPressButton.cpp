/*
 * Runs a press as a coroutine that counts frame time. OnPointerDown locks the button and starts
 * Press, which swaps the sprites, raises Clicked and unlocks at the end.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Common/TimedPressButton.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Game {

void TimedPressButton::OnStart() { Show(idle); }

void TimedPressButton::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(sprite);
}

void TimedPressButton::OnPointerDown() {
    if (!IsInteractable || playingAnim) return;
    // Set before the sequence starts, so a second press cannot start another one beside it.
    playingAnim = true;
    StartSequence(Press());
}

Engine::Sequence TimedPressButton::Press() {
    Show(pressed);
    float elapsed = 0;
    bool actuated = false;
    while (elapsed <= animationTime) {
        if (!actuated && elapsed >= actuationTime) {
            actuated = true;
            Clicked.Raise(this, {});
        }
        co_await Engine::NextFrame();
        elapsed += Engine::World::Current().DeltaTime();
    }
    // Reached when the loop ends before the click was due: with actuationTime 2 and animationTime
    // 1, or when one long frame jumps past both times.
    if (!actuated) Clicked.Raise(this, {});
    Show(idle);
    playingAnim = false;
}

void TimedPressButton::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TimedPressButton>("TimedPressButton")
        .Field("idle", &TimedPressButton::idle)
        .Field("pressed", &TimedPressButton::pressed)
        .Field("actuationTime", &TimedPressButton::actuationTime)
        .Field("animationTime", &TimedPressButton::animationTime);
}

}  // namespace Game
