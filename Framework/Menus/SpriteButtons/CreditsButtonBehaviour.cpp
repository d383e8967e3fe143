/*
 * Finds the chapter screen once at start and asks it for the credits pop-up on a press. The timing
 * and look of the press come from TimedPressButtonBehaviour.
 */
#include "Framework/Menus/SpriteButtons/CreditsButtonBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Framework/ChapterSelection/ChapterUIBehaviour.h"

namespace Game {

void CreditsButtonBehaviour::OnStart() {
    uIBehaviour = Engine::World::Current().FindObjectOfType<ChapterUIBehaviour>();
    if (!uIBehaviour) {
        // A missing screen is reported only here; each later press then does nothing.
        Engine::Log::Warning("The credits button \"{0}\" found no chapter screen.", GetGameObject().Name());
    }
}

void CreditsButtonBehaviour::Pressed() {
    if (ChapterUIBehaviour* ui = uIBehaviour.Get()) ui->ShowCreditsPopUp();
}

void CreditsButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CreditsButtonBehaviour, TimedPressButtonBehaviour>("CreditsButtonBehaviour");
}

}  // namespace Game
