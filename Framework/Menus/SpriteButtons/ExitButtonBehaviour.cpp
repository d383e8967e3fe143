/*
 * Plays a short press animation and then quits the game. A pointer release starts ExitSequence,
 * which swaps the two sprites and waits twice before calling ExitGame. With `pressedTime` 0.2 and
 * `unpressedTime` 0.1 the game quits about 0.3 seconds after the release.
 */
#include "Framework/Menus/SpriteButtons/ExitButtonBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/System.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void ExitButtonBehaviour::ShowPressed(bool value) {
    if (Engine::SpriteRenderer* sprite = pressed.Get()) sprite->GetGameObject().SetActive(value);
    if (Engine::SpriteRenderer* sprite = unpressed.Get()) sprite->GetGameObject().SetActive(!value);
}

void ExitButtonBehaviour::OnStart() { ShowPressed(false); }

// The flag alone is not enough: a sequence stopped during a wait never reaches the line that
// clears it. Asking whether the sequence still runs makes such a leftover flag harmless.
bool ExitButtonBehaviour::IsPressed() const { return isPressed && IsSequenceRunning(exitSequence); }

void ExitButtonBehaviour::OnPointerUp() {
    // An exit cut short by a deactivation must not make the button refuse every later press.
    if (IsPressed()) return;
    exitSequence = StartSequence(ExitSequence());
}

Engine::Sequence ExitButtonBehaviour::ExitSequence() {
    isPressed = true;
    ShowPressed(true);
    PlayPressedSound();
    co_await Engine::WaitForSeconds(pressedTime);
    ShowPressed(false);
    // The button still counts as pressed during this second wait, so another release cannot start
    // a second exit.
    co_await Engine::WaitForSeconds(unpressedTime);
    ExitGame();
    // This matters only where Quit returns to its caller; the button can then be used again.
    isPressed = false;
}

void ExitButtonBehaviour::ExitGame() { Engine::System::Quit(); }

void ExitButtonBehaviour::PlayPressedSound() {
    if (SoundManager* sound = pressedSound.Get()) sound->PlaySound();
}

void ExitButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ExitButtonBehaviour>("ExitButtonBehaviour")
        .Field("pressed", &ExitButtonBehaviour::pressed)
        .Field("unpressed", &ExitButtonBehaviour::unpressed)
        .Field("pressedTime", &ExitButtonBehaviour::pressedTime)
        .Field("unpressedTime", &ExitButtonBehaviour::unpressedTime)
        .Field("pressedSound", &ExitButtonBehaviour::pressedSound)
        .Method("ExitGame", &ExitButtonBehaviour::ExitGame)
        .Method("PlayPressedSound", &ExitButtonBehaviour::PlayPressedSound);
}

}  // namespace Game
