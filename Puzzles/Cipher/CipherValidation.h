#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class CipherRootObject;

// The validation button of a cipher: a press plays its "Pressed" animation, whose end event
// (FinishAnim) asks the root on its parent object to check the wheels. Presses during the
// animation are ignored.
class CipherValidation : public Engine::Component {
public:
    static constexpr const char* PressedTrigger = "Pressed";
    static constexpr const char* NoRootWarning = "Cipher validation {0} has no cipher root on its parent.";

    bool IsPlayingAnim() const { return isPlayingAnim; }

    // Animation event at the end of the press animation.
    void FinishAnim();

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<CipherRootObject> rootObj;
    Engine::Handle<Engine::Animator> animator;
    bool isPlayingAnim = false;
};

}  // namespace Game
