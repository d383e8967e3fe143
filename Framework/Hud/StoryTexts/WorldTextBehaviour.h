#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class LanguageService;

// Keeps a text field of the scene in the current language, from its first frame on.
class WorldTextBehaviour : public Engine::Component {
public:
    std::string stringKey;
    // The text field it fills; the one on its own object when empty.
    Engine::Handle<Engine::Text> textField;

    // The text of the key in the stored language ("" without story texts).
    std::string text() const;
    void SetText();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    // The current story's texts (nullptr outside a room scene).
    virtual LanguageService* FindLanguageService() const;

private:
    LanguageService* languageService = nullptr;
    Engine::Subscription languageChanged;
};

// A world text outside the stories (the hub's picture labels): the Home story's texts, whatever
// place is displayed.
class TextPictureBehaviour : public WorldTextBehaviour {
public:
    static constexpr const char* chapter = "Chapter7";
    static constexpr const char* story = "HomeStory";

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    LanguageService* FindLanguageService() const override;
};

}  // namespace Game
