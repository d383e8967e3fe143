/*
 * Looks up texts for screens outside any story, using one fixed chapter and story as the source.
 */
#include "Framework/ChapterSelection/HubTexts.h"

#include "Engine/UI/Text.h"
#include "GameController/Languages/LanguageProviders.h"

namespace Game {

LanguageService* HubLanguageService() {
    return LanguageServiceProvider::Instance().GetInstance(HubTextsChapter, HubTextsStory);
}

std::string HubText(const std::string& key) {
    // Asked for on each call, so no service pointer is kept between calls.
    const LanguageService* service = HubLanguageService();
    return service ? service->GetText(key) : std::string();
}

void SetHubText(const Engine::Handle<Engine::Text>& field, const std::string& key) {
    if (Engine::Text* text = field.Get()) text->SetText(HubText(key));
}

}  // namespace Game
