#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// The hint pop-up: its text and optional picture, an opening animation that must end before the
// close control works, and a closing animation whose end removes the pop-up and clears the hint.
class HintBehaviour : public Engine::Component {
public:
    static constexpr const char* CloseTrigger = "CloseHint";

    // Shows the message, and the picture when there is one; without one the picture's frame
    // (the image's parent object) is hidden.
    void SetText(const std::string& message, std::shared_ptr<Engine::Sprite> sprite);
    // Animation event at the end of the opening animation.
    void FinishIntro();
    // Bound to the close control: plays the closing animation once the opening one has ended.
    void StartOutro();
    // Animation event at the end of the closing animation.
    void FinishOutro();
    // Animation event: the pop-up's sound, when it has one.
    void PlaySound();

    bool IntroFinished() const { return introFinished; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::Image> image;
    Engine::Handle<SoundManager> soundManager;
    bool introFinished = false;
};

}  // namespace Game
