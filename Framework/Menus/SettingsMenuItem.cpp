#include "Framework/Menus/SettingsMenuItem.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Image.h"

namespace Game {

void SettingsMenuItem::OnCreate() {
    trans = &GetTransform();
    image = GetComponent<Engine::Image>();
}

// The menu may reach an item that started inactive, before its creation step has run.
Engine::Transform& SettingsMenuItem::Trans() const { return trans ? *trans : GetTransform(); }

Engine::Image* SettingsMenuItem::GetImage() const {
    if (Engine::Image* taken = image.Get()) return taken;
    return GetComponent<Engine::Image>();
}

void SettingsMenuItem::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SettingsMenuItem>("SettingsMenuItem");
}

}  // namespace Game
