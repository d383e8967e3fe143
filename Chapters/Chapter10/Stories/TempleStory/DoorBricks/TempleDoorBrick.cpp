/*
 * Switches a brick between its two looks and reports a press to whoever listens to Pressed.
 * Initialize sets the look, the state and canPress together, and a press takes effect once until
 * Initialize or ResetBrickState lets the brick out again.
 */
#include "Chapters/Chapter10/Stories/TempleStory/DoorBricks/TempleDoorBrick.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void TempleDoorBrick::Show(bool pressed) const {
    if (auto* out = unpressedBrick.Get()) out->SetActive(!pressed);
    if (auto* in = pressedBrick.Get()) in->SetActive(pressed);
}

void TempleDoorBrick::Initialize(TempleBrickState loadState) {
    state = loadState;
    const bool pressed = state == TempleBrickState::PRESSED;
    Show(pressed);
    canPress = !pressed;
}

void TempleDoorBrick::ResetBrickState() { Initialize(TempleBrickState::UNPRESSED); }

void TempleDoorBrick::OnPointerUp() {
    if (!canPress) return;
    canPress = false;
    PlayBrickSound();
    if (state == TempleBrickState::UNPRESSED) {
        Show(true);
        state = TempleBrickState::PRESSED;
    }
    TempleBrickEventArgs args;
    args.brick = this;
    // Raised last, with the state already PRESSED, so a listener can read it or reset the brick at
    // once without the rest of the tap undoing that.
    Pressed.Raise(this, args);
}

void TempleDoorBrick::PlayBrickSound() { PlayIfSet(brickSound.Get()); }

void TempleDoorBrick::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<TempleBrickState>(
        {{"PRESSED", TempleBrickState::PRESSED}, {"UNPRESSED", TempleBrickState::UNPRESSED}});
    registry.Register<TempleDoorBrick>("TempleDoorBrick")
        .Field("unpressedBrick", &TempleDoorBrick::unpressedBrick)
        .Field("pressedBrick", &TempleDoorBrick::pressedBrick)
        .Field("brickSound", &TempleDoorBrick::brickSound)
        .Method("PlayBrickSound", &TempleDoorBrick::PlayBrickSound);
}

}  // namespace Game
