#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>

namespace Engine {
class Sprite;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// A push button of the path board: a press shows the pressed sprite for animationTime seconds and
// raises Clicked once, actuationTime seconds in (or at the end when that comes later).
class PathRotateButtonBehaviour : public Engine::Component {
public:
    // Editor fields.
    std::shared_ptr<Engine::Sprite> idle;
    std::shared_ptr<Engine::Sprite> pressed;
    float actuationTime = 0;
    float animationTime = 0;
    Engine::Handle<SoundManager> sound;

    bool IsInteractable = false;
    bool IsPlayingAnim() const { return isPlayingAnim; }

    Engine::Event<Engine::EventArgs> Clicked;

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Press();
    void ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) const;

    bool isPlayingAnim = false;
};

}  // namespace Game
