#pragma once

#include "Engine/Core/Component.h"
#include "Framework/Hud/StoryTexts/StoryPanel.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class LanguageService;

// A story remark that other behaviours ask for (DisplayText) and that is typed out on the shared
// story panel, unless the panel is missing or already shows a text.
class StaticStoryText : public Engine::Component {
public:
    std::string key;

    // Reads the text in the current language and types it, unless refused (no panel, the panel
    // shows a text, or this one is typing). A refused request is dropped.
    void DisplayText();

    bool IsDisplaying() const { return isDisplaying; }
    const std::string& Text() const { return text; }

    void OnStart() override;
    // Deactivation and destruction end the typewriter: the panel is hidden when this one shows it.
    void OnDisable() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence ShowText();

    LanguageService* languageService = nullptr;
    std::string text;
    StoryPanel panel;
    bool isDisplaying = false;
};

}  // namespace Game
