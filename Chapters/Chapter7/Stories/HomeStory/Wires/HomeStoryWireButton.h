#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

enum class ButtonState { RED = 0, GREEN = 1 };

std::string_view ButtonStateName(ButtonState state);
// The colour of a stored name; none when the name is no colour.
std::optional<ButtonState> ParseButtonState(std::string_view name);

// A fuse-box button, red or green: lit from grey the first time the buttons are shown, then
// toggled by taps through its animations; its colour is stored.
class HomeStoryWireButton : public BufferedMonoBehaviour {
public:
    static constexpr const char* LitKey = "Wire Button From Grey To Red";
    static constexpr const char* KeyPrefix = "wire_button_";
    static constexpr const char* MissingValueWarning = "Button Value from wire button is null.";

    Engine::Handle<SoundManager> pressSound;  // may be empty

    // Raised at the end of a toggle.
    Engine::Event<Engine::EventArgs> Clicked;

    ButtonState GetButtonState() const { return buttonState; }
    std::string Key() const;

    // Animation events.
    void FinishBaseAnimation();         // end of "FromRedToGreen" and "FromGreenToRed"
    void FinishEnvironmentAnimation();  // end of "FromGreyToRed"
    void PlayPressSound();

    void BufferedOnStart() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Store() const;

    ButtonState buttonState = ButtonState::RED;
    bool isPlayingAnimation = false;
};

// The button rule: complete when every button shows its required colour.
class HomeStoryWireButtonsRoot : public Engine::Component {
public:
    // Editor fields.
    std::vector<Engine::Handle<HomeStoryWireButton>> buttons;
    std::vector<ButtonState> trueStates;  // in the buttons' order

    Engine::Event<Engine::EventArgs> Completed;

    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnClicked();

    Engine::SubscriptionBag subscriptions;
};

// Beside the buttons root: reaches the checkpoint when the buttons are complete.
class HomeStoryWireButtonsCheckpoint : public Engine::Component {
public:
    std::string checkpointName;

    void OnStart() override;
    void OnDestroy() override { completed.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Subscription completed;
};

// The solved buttons: sparks fly, first after `initialTime`, then every `afterTime` seconds.
class HomeWireButtonsSolved : public BufferedMonoBehaviour {
public:
    // Editor fields.
    Engine::Handle<Engine::ParticleSystem> ps;
    float initialTime = 1;
    float afterTime = 3;

    void OnStart() override;
    void OnUpdate() override;
    void BufferedOnStart() override { isBuffered = true; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float elapsedTime = 0;
    bool isInitial = true;
    bool isBuffered = false;
};

}  // namespace Game
