/*
 * Fills the three texts of the reset confirmation through SetHubText when the component starts, so
 * a key changed afterwards does not reach its text by itself. Each key is passed with the text
 * field it belongs to, and both are set in the editor.
 */
#include "Framework/ChapterSelection/ResetPopUpBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Text.h"
#include "Framework/ChapterSelection/HubTexts.h"

namespace Game {

void ResetPopUpBehaviour::OnStart() {
    SetHubText(questionResetText, questionResetKey);
    SetHubText(resetText, resetKey);
    SetHubText(backText, backKey);
}

void ResetPopUpBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ResetPopUpBehaviour>("ResetPopUpBehaviour")
        .Field("questionResetKey", &ResetPopUpBehaviour::questionResetKey)
        .Field("questionResetText", &ResetPopUpBehaviour::questionResetText)
        .Field("resetKey", &ResetPopUpBehaviour::resetKey)
        .Field("resetText", &ResetPopUpBehaviour::resetText)
        .Field("backKey", &ResetPopUpBehaviour::backKey)
        .Field("backText", &ResetPopUpBehaviour::backText);
}

}  // namespace Game
