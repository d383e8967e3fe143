#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// The texts of the credits pop-up (the music, the pictures' sets and their licences), set once
// from the hub's texts when it starts, and its link to the terms page (opened only as an http or
// https address).
class CreditsPopUpBehaviour : public Engine::Component {
public:
    // Editor fields.
    std::string musicKey;
    Engine::Handle<Engine::Text> musicText;
    std::string picturesKey;
    Engine::Handle<Engine::Text> picturesText;
    std::string termsKey;
    Engine::Handle<Engine::Text> termsText;
    std::string termsURL;

    void OpenTermsLink();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
