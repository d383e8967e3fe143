/*
 * Ties the position shown by a drop-down to the language name kept in the player preferences. At
 * start the stored name is looked up in `languages` and its position is shown; a later choice
 * turns the position back into a name and stores it. Both directions need the drop-down's entries
 * to stand in the same order as `languages`.
 */
#include "Framework/Menus/DropdownLanguageBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/Dropdown.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

#include <algorithm>

namespace Game {

void DropdownLanguageBehaviour::OnStart() {
    dropdown = GetComponent<Engine::Dropdown>();
    // The stored settings, not the story's binding, so the drop-down works outside a story too.
    playerPrefsService = &PlayerPrefsService::Instance();
    const std::string stored = playerPrefsService->GetLanguage();
    const auto found = std::find(languages.begin(), languages.end(), stored);
    if (found == languages.end()) {
        Engine::Log::Warning("The stored language '{0}' is not offered by the language list.", stored);
        return;
    }
    // Showing the stored language stores nothing again.
    if (Engine::Dropdown* control = dropdown.Get()) {
        // The distance from the start of the list is the index, so "german" selects entry 2.
        control->SetValueWithoutNotify(static_cast<int>(found - languages.begin()));
    }
}

void DropdownLanguageBehaviour::OnLanguageChange(int index) {
    if (index < 0 || static_cast<size_t>(index) >= languages.size()) {
        Engine::Log::Warning("The language list has no entry {0}; the language is kept.", index);
        return;
    }
    // The pointer is still null if a change arrives before OnStart has run.
    PlayerPrefsService& prefs = playerPrefsService ? *playerPrefsService : PlayerPrefsService::Instance();
    prefs.SetLanguage(languages[static_cast<size_t>(index)]);
}

void DropdownLanguageBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DropdownLanguageBehaviour>("DropdownLanguageBehaviour")
        .Method("OnLanguageChange", &DropdownLanguageBehaviour::OnLanguageChange);
}

}  // namespace Game
