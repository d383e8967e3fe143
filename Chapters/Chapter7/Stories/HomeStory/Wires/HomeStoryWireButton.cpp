/*
 * Carries a set of two-colour buttons from tap to checkpoint. A tap fires an animator trigger;
 * when the animation's end event arrives, the colour flips, goes to the environment storage and is
 * announced through Clicked. The root answers by comparing its buttons with the answer list and
 * raises Completed on a match, which the checkpoint component on the same object passes on. On a
 * later start the stored colour picks the resting animation. A separate component times particle
 * bursts once its buffered start has run.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Wires/HomeStoryWireButton.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

namespace {
constexpr const char* DoneMarker = "DONE";

void SetTrigger(const Engine::Component& owner, std::string_view trigger) {
    if (auto* animator = RequireAnimator(owner)) animator->SetTrigger(trigger);
}
}  // namespace

std::string_view ButtonStateName(ButtonState state) { return state == ButtonState::GREEN ? "GREEN" : "RED"; }

// The match is exact, so "Green" gives nullopt. The names have to stay the ones ButtonStateName
// writes, or saved colours no longer load.
std::optional<ButtonState> ParseButtonState(std::string_view name) {
    if (name == "RED") return ButtonState::RED;
    if (name == "GREEN") return ButtonState::GREEN;
    return std::nullopt;
}

std::string HomeStoryWireButton::Key() const { return KeyPrefix + GetGameObject().Name(); }

void HomeStoryWireButton::BufferedOnStart() {
    buttonState = ButtonState::RED;
    const auto* environment = GameController::Instance().EnvironmentStorage();
    if (!environment) return;
    // LitKey is shared by the buttons, while Key() differs by object name.
    // FinishEnvironmentAnimation sets it when the grey animation ends, so leaving before any
    // button gets that far plays the animation again next time.
    if (!StoredValue::Has(environment, LitKey)) {
        SetTrigger(*this, "FromGreyToRed");
        return;
    }
    const auto stored = StoredValue::Text(environment, Key());
    const auto state = stored ? ParseButtonState(*stored) : std::nullopt;
    if (!state) {  // a value that is no colour counts as missing
        Engine::Log::Warning(MissingValueWarning);
        return;
    }
    buttonState = *state;
    SetTrigger(*this, buttonState == ButtonState::GREEN ? "StayGreen" : "StayRed");
}

void HomeStoryWireButton::Store() const {
    if (auto* environment = GameController::Instance().EnvironmentStorage()) {
        environment->Set(Key(), std::string(ButtonStateName(buttonState)));
    }
}

void HomeStoryWireButton::FinishEnvironmentAnimation() {
    if (auto* environment = GameController::Instance().EnvironmentStorage()) environment->Set(LitKey, DoneMarker);
    Store();
}

void HomeStoryWireButton::OnPointerUpAsButton() {
    if (!HasStarted() || isPlayingAnimation) return;
    // buttonState keeps the old colour until FinishBaseAnimation; the flag drops taps in between,
    // so one animation gives one flip.
    isPlayingAnimation = true;
    SetTrigger(*this, buttonState == ButtonState::GREEN ? "FromGreenToRed" : "FromRedToGreen");
}

void HomeStoryWireButton::FinishBaseAnimation() {
    if (!isPlayingAnimation) return;
    isPlayingAnimation = false;
    // The flip comes before Clicked because the root's handler reads GetButtonState() during the
    // raise; the other order would judge the old colour.
    buttonState = buttonState == ButtonState::GREEN ? ButtonState::RED : ButtonState::GREEN;
    Store();
    Clicked.Raise(this, Engine::EventArgs{});
}

void HomeStoryWireButton::PlayPressSound() { PlayIfSet(pressSound.Get()); }

void HomeStoryWireButton::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<ButtonState>({{"RED", ButtonState::RED}, {"GREEN", ButtonState::GREEN}});
    registry.Register<HomeStoryWireButton, BufferedMonoBehaviour>("HomeStoryWireButton")
        .Field("pressSound", &HomeStoryWireButton::pressSound)
        .Method("FinishBaseAnimation", &HomeStoryWireButton::FinishBaseAnimation)
        .Method("FinishEnvironmentAnimation", &HomeStoryWireButton::FinishEnvironmentAnimation)
        .Method("PlayPressSound", &HomeStoryWireButton::PlayPressSound);
}

void HomeStoryWireButtonsRoot::OnStart() {
    for (const auto& handle : buttons) {
        if (auto* button = handle.Get()) {
            subscriptions.Add(button->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { OnClicked(); }));
        }
    }
}

void HomeStoryWireButtonsRoot::OnClicked() {
    if (trueStates.size() != buttons.size()) return;  // the scene's answer does not fit its buttons
    for (size_t index = 0; index < buttons.size(); ++index) {
        const auto* button = buttons[index].Get();
        // An empty handle fails the check just as a wrong colour does. With the answer GREEN, RED,
        // GREEN and three green buttons, index 1 ends the check and nothing is raised.
        if (!button || button->GetButtonState() != trueStates[index]) return;
    }
    Completed.Raise(this, Engine::EventArgs{});
}

void HomeStoryWireButtonsRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWireButtonsRoot>("HomeStoryWireButtonsRoot")
        .Field("buttons", &HomeStoryWireButtonsRoot::buttons)
        .Field("trueStates", &HomeStoryWireButtonsRoot::trueStates);
}

void HomeStoryWireButtonsCheckpoint::OnStart() {
    auto* root = GetComponent<HomeStoryWireButtonsRoot>();
    // The subscription is kept in a member so that OnDestroy can drop it.
    completed = ReachCheckpointOnCompleted(root ? &root->Completed : nullptr, checkpointName, *this);
}

void HomeStoryWireButtonsCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWireButtonsCheckpoint>("HomeStoryWireButtonsCheckpoint")
        .Field("checkpointName", &HomeStoryWireButtonsCheckpoint::checkpointName);
}

void HomeWireButtonsSolved::OnStart() {
    // Emission stays off until the initial branch of OnUpdate turns it on with the first burst.
    if (auto* particles = ps.Get()) particles->SetEmissionEnabled(false);
}

void HomeWireButtonsSolved::OnUpdate() {
    if (!isBuffered) return;
    auto* particles = ps.Get();
    // This test comes first, so initialTime has to be below afterTime: otherwise the timer resets
    // before the initial branch is reached and emission stays off. With the defaults 1 and 3 and
    // frames of 0.5 s, elapsedTime grows to 0.5, 1 and 1.5; the comparison is strict, so the first
    // burst comes on the fourth update. Later bursts wait until the timer, back at 0, has passed
    // 3.
    if (elapsedTime > afterTime) {
        if (particles) particles->Play();
        elapsedTime = 0;
    } else if (isInitial && elapsedTime > initialTime) {
        if (particles) {
            particles->SetEmissionEnabled(true);
            particles->Play();
        }
        elapsedTime = 0;
        isInitial = false;
    } else {
        elapsedTime += Engine::Clock::DeltaTime();
    }
}

void HomeWireButtonsSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeWireButtonsSolved, BufferedMonoBehaviour>("HomeWireButtonsSolved")
        .Field("ps", &HomeWireButtonsSolved::ps)
        .Field("initialTime", &HomeWireButtonsSolved::initialTime)
        .Field("afterTime", &HomeWireButtonsSolved::afterTime);
}

}  // namespace Game
