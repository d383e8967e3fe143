#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Platform/System.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class PlayerPrefsService;

// On the very first run, before any language is stored, takes the device's language.
class LanguageSetupBehaviour : public Engine::Component {
public:
    // The game's language name for a device language; English for any the game lacks.
    static std::string GetLanguageString(Engine::SystemLanguage systemLanguage);

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    PlayerPrefsService* playerPrefsService = nullptr;
};

}  // namespace Game
