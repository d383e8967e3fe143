#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Game {

class LanguageService;

// The one story panel of a room scene, as authored: the active object tagged "Story Panel", whose
// first child is the panel (inactive while no text is shown), whose first child carries the text
// field. Only one text is on it at a time: a request is refused while the panel is shown.
struct StoryPanel {
    static constexpr const char* Tag = "Story Panel";
    static constexpr const char* MissingWarning = "I cannot find the Story Panel!";
    static constexpr float CharWaitingTime = 0.03f;
    static constexpr float TextWaitingTime = 1.5f;

    Engine::Handle<Engine::GameObject> parentStoryPanel;
    Engine::Handle<Engine::GameObject> storyPanel;
    Engine::Handle<Engine::Text> textMesh;

    // Looks the panel up; warns when the tagged object is missing.
    static StoryPanel Find();

    bool Exists() const { return static_cast<bool>(parentStoryPanel); }
    bool IsShown() const;
    // Hides the panel when it still exists and is not being torn down with the scene.
    void Hide() const;
};

// The current story's texts (nullptr outside a room scene) and a text read through them: "" for a
// missing key and outside a room scene.
LanguageService* CurrentLanguageService();
std::string TextOf(const LanguageService* languageService, const std::string& key);

// The letters (code points) of a UTF-8 text, each as its own UTF-8 string, so that typing never
// splits a letter. A malformed byte counts as one letter.
std::vector<std::string> SplitLetters(const std::string& text);

// The typewriter: shows the panel with an empty text, appends one letter every CharWaitingTime
// seconds, keeps the whole text TextWaitingTime seconds, then hides the panel.
Engine::Sequence TypeOnPanel(StoryPanel panel, std::string text);

}  // namespace Game
