#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class BagsControllerBehaviour;
class SoundManager;

// A hanging bag standing at one of its heights; the controller moves it to the next one (after
// the last, back to the first) with an eased slide. Its height index is stored under
// `envHeightName` when a move starts.
class BagBehaviour : public Engine::Component {
public:
    enum class BagState { MOVING = 0, IDLE = 1 };

    // Editor fields.
    Engine::Handle<BagsControllerBehaviour> controller;
    std::string envHeightName;
    int startPosition = 0;
    std::vector<float> heightPositions;
    float duration = 0.5f;
    Engine::Handle<SoundManager> slideSound;

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }
    BagState State() const { return state; }
    void SetState(BagState value) { state = value; }

    // The stored index; `startPosition` while nothing readable and in range is stored.
    int EnvPosition() const;
    void SetEnvPosition(int value) const;
    float EnvHeight() const;
    float Height() const;
    void SetHeight(float value);

    Engine::Event<Engine::EventArgs> Clicked;
    Engine::Event<Engine::EventArgs> FinishedMoving;

    void AdvancePosition();
    void PlaySlideSound();
    void Initialize();

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Move(float target, float seconds);

    bool isInteractable = false;
    BagState state = BagState::IDLE;
};

}  // namespace Game
