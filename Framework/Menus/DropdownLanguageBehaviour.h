#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class Dropdown;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class PlayerPrefsService;

// The language drop-down: shows the stored language and stores the one chosen. Its entries are
// the four languages in the order of `languages`.
class DropdownLanguageBehaviour : public Engine::Component {
public:
    // Bound to the drop-down's value change.
    void OnLanguageChange(int index);

    const std::vector<std::string>& Languages() const { return languages; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    const std::vector<std::string> languages{"english", "romanian", "german", "french"};
    Engine::Handle<Engine::Dropdown> dropdown;
    PlayerPrefsService* playerPrefsService = nullptr;
};

}  // namespace Game
