/*
 * Fills three text fields of the credits pop-up from keys in the hub's texts and opens the terms
 * page on request. The keys, fields and address are registered as editable fields, so the content
 * can change without touching this code.
 */
#include "Framework/ChapterSelection/CreditsPopUpBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/System.h"
#include "Engine/UI/Text.h"
#include "Framework/ChapterSelection/HubTexts.h"

namespace Game {

void CreditsPopUpBehaviour::OnStart() {
    // SetHubText skips a field that is not assigned, so the pop-up may leave out any of the three.
    SetHubText(musicText, musicKey);
    SetHubText(picturesText, picturesKey);
    SetHubText(termsText, termsKey);
}

void CreditsPopUpBehaviour::OpenTermsLink() { Engine::System::OpenUrl(termsURL); }

void CreditsPopUpBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CreditsPopUpBehaviour>("CreditsPopUpBehaviour")
        .Field("musicKey", &CreditsPopUpBehaviour::musicKey)
        .Field("musicText", &CreditsPopUpBehaviour::musicText)
        .Field("picturesKey", &CreditsPopUpBehaviour::picturesKey)
        .Field("picturesText", &CreditsPopUpBehaviour::picturesText)
        .Field("termsKey", &CreditsPopUpBehaviour::termsKey)
        .Field("termsText", &CreditsPopUpBehaviour::termsText)
        .Field("termsURL", &CreditsPopUpBehaviour::termsURL)
        .Method("OpenTermsLink", &CreditsPopUpBehaviour::OpenTermsLink);
}

}  // namespace Game
