/*
 * Gives a button a pressed look while it is held and a timed press once it is released. The
 * release starts PressSequence, which keeps the pressed look for `downTime` and calls Pressed once
 * `eventTime` has passed. While it runs, holding and releasing are ignored, and OnUpdate leaves
 * the look alone.
 */
#include "Framework/Menus/SpriteButtons/TimedPressButtonBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void TimedPressButtonBehaviour::ShowPressed(bool value) {
    if (Engine::GameObject* look = pressed.Get()) look->SetActive(value);
    if (Engine::GameObject* look = unpressed.Get()) look->SetActive(!value);
}

// The flag stays set if the sequence is stopped midway, so the sequence itself is asked too.
bool TimedPressButtonBehaviour::AnimationRunning() const {
    return animationRunning && IsSequenceRunning(pressSequence);
}

void TimedPressButtonBehaviour::OnPointerHeld() {
    if (AnimationRunning()) return;
    ShowPressed(true);
    dragging = true;
}

void TimedPressButtonBehaviour::OnUpdate() {
    if (!AnimationRunning() && !dragging) ShowPressed(false);
    // A hold counts for one update only; OnPointerHeld must set the flag again to keep the pressed
    // look.
    dragging = false;
}

void TimedPressButtonBehaviour::OnPointerUpAsButton() {
    // A press cut short by a deactivation must not make the button refuse every later press.
    if (AnimationRunning()) return;
    if (SoundManager* sound = clickSound.Get()) sound->PlaySound();
    animationRunning = true;
    pressSequence = StartSequence(PressSequence());
}

Engine::Sequence TimedPressButtonBehaviour::PressSequence() {
    ShowPressed(true);
    bool done = false;
    float elapsed = 0;
    while (elapsed <= downTime) {
        if (!done && elapsed >= eventTime) {
            done = true;
            Pressed();
        }
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    // A long frame can end the loop before the event was due inside it. With both times 0.1 and
    // frames of 0.06, `elapsed` goes from 0.06 to 0.12 and the call is made here. An `eventTime`
    // above `downTime` may never be reached.
    if (!done && elapsed >= eventTime) Pressed();
    ShowPressed(false);
    animationRunning = false;
}

void TimedPressButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TimedPressButtonBehaviour>("TimedPressButtonBehaviour")
        .Field("pressed", &TimedPressButtonBehaviour::pressed)
        .Field("unpressed", &TimedPressButtonBehaviour::unpressed)
        .Field("downTime", &TimedPressButtonBehaviour::downTime)
        .Field("eventTime", &TimedPressButtonBehaviour::eventTime)
        .Field("clickSound", &TimedPressButtonBehaviour::clickSound)
        .Method("Pressed", &TimedPressButtonBehaviour::Pressed);
}

}  // namespace Game
