/*
 * Hands the `URL` set on this button to the system when the inherited, timed press reaches its
 * event.
 */
#include "Framework/Menus/SpriteButtons/SocialButtonBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/System.h"

namespace Game {

void SocialButtonBehaviour::Pressed() { Engine::System::OpenUrl(URL); }

void SocialButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SocialButtonBehaviour, TimedPressButtonBehaviour>("SocialButtonBehaviour")
        .Field("URL", &SocialButtonBehaviour::URL);
}

}  // namespace Game
