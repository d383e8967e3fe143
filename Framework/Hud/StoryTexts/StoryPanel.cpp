/*
 * Looks the story panel up by its tag and types texts onto it one letter at a time. Find fills the
 * handles once; IsShown, Hide and TypeOnPanel resolve them again at each use, so an object that
 * has gone in the meantime is skipped. TypeOnPanel has SplitLetters cut the whole text before the
 * first letter appears.
 */
#include "Framework/Hud/StoryTexts/StoryPanel.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/Text.h"
#include "GameController/GameController.h"
#include "GameController/Languages/LanguageService.h"

namespace Game {
namespace {

Engine::GameObject* FirstChild(Engine::GameObject* object) {
    if (!object || object->GetTransform().ChildCount() == 0) return nullptr;
    return &object->GetTransform().GetChild(0).GetGameObject();
}

// The length of the UTF-8 sequence that starts with this byte; 1 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    // For example 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4. Continuation bytes (0x80 to 0xBF),
    // 0xC0, 0xC1 and everything from 0xF5 up cannot start a sequence and give 1.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

StoryPanel StoryPanel::Find() {
    StoryPanel panel;
    auto* parent = Engine::World::Current().FindWithTag(Tag);
    if (!parent) {
        Engine::Log::Warning(MissingWarning);
        return panel;
    }
    panel.parentStoryPanel = parent;
    panel.storyPanel = FirstChild(parent);
    // FirstChild accepts null, so a tagged object without children leaves both inner handles empty
    // while Exists still returns true.
    if (auto* field = FirstChild(panel.storyPanel.Get())) panel.textMesh = field->GetComponent<Engine::Text>();
    return panel;
}

bool StoryPanel::IsShown() const {
    auto* panel = storyPanel.Get();
    return panel && panel->ActiveSelf();
}

void StoryPanel::Hide() const {
    auto* panel = storyPanel.Get();
    if (panel && !panel->IsDestroying()) panel->SetActive(false);
}

LanguageService* CurrentLanguageService() { return GameController::Instance().LanguageService(); }

std::string TextOf(const LanguageService* languageService, const std::string& key) {
    return languageService ? languageService->GetText(key) : std::string();
}

std::vector<std::string> SplitLetters(const std::string& text) {
    std::vector<std::string> letters;
    size_t at = 0;
    while (at < text.size()) {
        size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        // A sequence cut off by the end of the text falls back to one byte, which also keeps the
        // index below in range.
        if (at + length > text.size()) length = 1;
        for (size_t i = 1; i < length; ++i) {
            if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) {
                length = 1;
                break;
            }
        }
        // The bytes 61 C3 A9 give two letters, of 1 and 2 bytes. The length is at least 1, so the
        // loop always advances.
        letters.push_back(text.substr(at, length));
        at += length;
    }
    return letters;
}

// Both arguments are copies because the sequence runs on over many frames after the call. Ten
// letters take about 10 x 0.03 + 1.5 = 1.8 seconds.
Engine::Sequence TypeOnPanel(StoryPanel panel, std::string text) {
    if (auto* shown = panel.storyPanel.Get()) shown->SetActive(true);
    if (auto* field = panel.textMesh.Get()) field->SetText("");
    for (const auto& letter : SplitLetters(text)) {
        if (auto* field = panel.textMesh.Get()) field->SetText(field->GetText() + letter);
        co_await Engine::WaitForSeconds(StoryPanel::CharWaitingTime);
    }
    co_await Engine::WaitForSeconds(StoryPanel::TextWaitingTime);
    panel.Hide();
}

}  // namespace Game
