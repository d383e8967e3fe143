#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class Animator;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class LanguageService;

// The look of the hub's back control: shown ("Enable") while the camera rests on a picture and
// hidden ("Disable") when it leaves. Its caption is set once from the hub's texts.
class BackButtonBehaviour : public Engine::Component {
public:
    // Editor fields.
    std::string backKey;
    Engine::Handle<Engine::Text> backText;

    void EnableButton();
    void DisableButton();
    bool ButtonEnabled() const { return buttonEnabled; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetTrigger(const char* name);

    Engine::Handle<Engine::Animator> animator;
    bool buttonEnabled = false;
    LanguageService* languageService = nullptr;
};

}  // namespace Game
