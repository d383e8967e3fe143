#pragma once

#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class Text;
}

namespace Game {

class LanguageService;

// Texts shown outside a story come from the Home story's text data.
inline constexpr const char* HubTextsChapter = "Chapter7";
inline constexpr const char* HubTextsStory = "HomeStory";

// The Home story's language service (nullptr, with an error logged by its provider, when the
// game lacks that story).
LanguageService* HubLanguageService();

// The text of the key in the hub's texts; "" without a language service.
std::string HubText(const std::string& key);

// Sets the text field, when there is one, to the key's text.
void SetHubText(const Engine::Handle<Engine::Text>& field, const std::string& key);

}  // namespace Game
