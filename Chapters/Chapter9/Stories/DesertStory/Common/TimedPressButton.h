#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Platform/Event.h"

#include <memory>

namespace Engine {
class Sprite;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// A sprite push button: a press shows `pressed`, raises Clicked once `actuationTime` has passed
// and comes back up after `animationTime`; Clicked is raised exactly once per accepted press
// (at the release at the latest). Presses are taken only while interactable and not playing.
class TimedPressButton : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> idle;
    std::shared_ptr<Engine::Sprite> pressed;
    float actuationTime = 0;
    float animationTime = 0;

    bool IsInteractable = false;
    bool IsPlayingAnim() const { return playingAnim; }

    // Sender: the button.
    Engine::Event<> Clicked;

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Press();
    void Show(const std::shared_ptr<Engine::Sprite>& sprite);

    bool playingAnim = false;
};

}  // namespace Game
