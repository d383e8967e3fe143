/*
 * Offers three parameterless operations, each opening one fixed page address through the system.
 */
#include "Framework/Menus/SpriteButtons/SocialMediaBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/System.h"

namespace Game {

void SocialMediaBehaviour::OpenFacebook() { Engine::System::OpenUrl(FacebookUrl); }

void SocialMediaBehaviour::OpenYoutube() { Engine::System::OpenUrl(YoutubeUrl); }

void SocialMediaBehaviour::OpenInstagram() { Engine::System::OpenUrl(InstagramUrl); }

void SocialMediaBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    // Only methods are registered, as the addresses are compile-time constants. The operations are
    // known by these strings, so a renamed one loses the controls bound to its old name.
    registry.Register<SocialMediaBehaviour>("SocialMediaBehaviour")
        .Method("OpenFacebook", &SocialMediaBehaviour::OpenFacebook)
        .Method("OpenYoutube", &SocialMediaBehaviour::OpenYoutube)
        .Method("OpenInstagram", &SocialMediaBehaviour::OpenInstagram);
}

}  // namespace Game
