/*
 * Gives the preferences a language when none is stored yet, derived from the language the system
 * reports. Once a language is stored, later starts change nothing.
 */
#include "Framework/Menus/LanguageSetupBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

namespace Game {

std::string LanguageSetupBehaviour::GetLanguageString(Engine::SystemLanguage systemLanguage) {
    switch (systemLanguage) {
        case Engine::SystemLanguage::French:
            return "french";
        case Engine::SystemLanguage::German:
            return "german";
        case Engine::SystemLanguage::Romanian:
            return "romanian";
        // A system language without its own case ends up here, so the result is never empty.
        default:
            return "english";
    }
}

void LanguageSetupBehaviour::OnStart() {
    playerPrefsService = &PlayerPrefsService::Instance();
    // A stored choice wins over the device's language; without this check each start would
    // overwrite it.
    if (playerPrefsService->HasKeyLanguage()) return;
    playerPrefsService->SetLanguage(GetLanguageString(Engine::System::Language()));
}

void LanguageSetupBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<LanguageSetupBehaviour>("LanguageSetupBehaviour");
}

}  // namespace Game
