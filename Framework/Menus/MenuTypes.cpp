/*
 * Gathers the registrations of the menu components in one call, so that a caller needs only the
 * registry. A new component of this folder has to be added here as well.
 */
#include "Framework/Menus/MenuTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Menus/DropdownLanguageBehaviour.h"
#include "Framework/Menus/LanguageSetupBehaviour.h"
#include "Framework/Menus/SettingsMenu.h"
#include "Framework/Menus/SettingsMenuItem.h"
#include "Framework/Menus/SoundsPanelBehaviour.h"

namespace Game {

void RegisterMenuTypes(Engine::TypeRegistry& registry) {
    // The enum's names are listed by hand, so a new state needs its own pair here.
    registry.RegisterEnum<SoundsPanelBehaviour::SoundsPanelState>(
        {{"PAUSED", SoundsPanelBehaviour::SoundsPanelState::PAUSED},
         {"UNPAUSED", SoundsPanelBehaviour::SoundsPanelState::UNPAUSED}});
    SettingsMenuItem::RegisterType(registry);
    SettingsMenu::RegisterType(registry);
    SoundsPanelBehaviour::RegisterType(registry);
    DropdownLanguageBehaviour::RegisterType(registry);
    LanguageSetupBehaviour::RegisterType(registry);
}

}  // namespace Game
