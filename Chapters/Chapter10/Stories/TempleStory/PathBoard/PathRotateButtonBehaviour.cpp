/*
 * Plays a button press as a sequence spread over frames and raises Clicked once during it.
 * IsInteractable is read only when the press begins, so clearing it later does not stop a click
 * that is already under way.
 */
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathRotateButtonBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void PathRotateButtonBehaviour::OnStart() { ShowSprite(idle); }

void PathRotateButtonBehaviour::ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) const {
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(sprite);
}

void PathRotateButtonBehaviour::OnPointerDown() {
    if (!IsInteractable || isPlayingAnim) return;
    // Set before the sequence starts, so a second press is ignored until Press clears it.
    isPlayingAnim = true;
    StartSequence(Press());
}

Engine::Sequence PathRotateButtonBehaviour::Press() {
    float elapsed = 0;
    bool actuated = false;
    if (auto* player = sound.Get()) player->PlaySound();
    ShowSprite(pressed);
    // With animationTime 0.5, actuationTime 0.25 and frames of 0.25 s, the passes see 0, 0.25 and
    // 0.5, and Clicked is raised on the second. A zero animationTime still shows the pressed
    // sprite for one frame.
    while (elapsed <= animationTime) {
        if (!actuated && elapsed >= actuationTime) {
            actuated = true;
            Clicked.Raise(this, Engine::EventArgs{});
        }
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    // Reached without a click when, say, actuationTime is 0.8 and animationTime 0.5. Listeners
    // still see IsPlayingAnim() as true.
    if (!actuated) Clicked.Raise(this, Engine::EventArgs{});
    ShowSprite(idle);
    isPlayingAnim = false;
}

void PathRotateButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PathRotateButtonBehaviour>("PathRotateButtonBehaviour")
        .Field("idle", &PathRotateButtonBehaviour::idle)
        .Field("pressed", &PathRotateButtonBehaviour::pressed)
        .Field("actuationTime", &PathRotateButtonBehaviour::actuationTime)
        .Field("animationTime", &PathRotateButtonBehaviour::animationTime)
        .Field("sound", &PathRotateButtonBehaviour::sound);
}

}  // namespace Game
