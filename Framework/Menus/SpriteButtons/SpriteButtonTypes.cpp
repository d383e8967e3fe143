/*
 * Registers the sprite button components and the social media component with one call.
 */
#include "Framework/Menus/SpriteButtons/SpriteButtonTypes.h"

#include "Framework/Menus/SpriteButtons/CreditsButtonBehaviour.h"
#include "Framework/Menus/SpriteButtons/ExitButtonBehaviour.h"
#include "Framework/Menus/SpriteButtons/SocialButtonBehaviour.h"
#include "Framework/Menus/SpriteButtons/SocialMediaBehaviour.h"
#include "Framework/Menus/SpriteButtons/TimedPressButtonBehaviour.h"

namespace Game {

void RegisterSpriteButtonTypes(Engine::TypeRegistry& registry) {
    // The base type goes in first, ahead of the credits and social buttons, which name it as their
    // base when they register.
    TimedPressButtonBehaviour::RegisterType(registry);
    CreditsButtonBehaviour::RegisterType(registry);
    SocialButtonBehaviour::RegisterType(registry);
    ExitButtonBehaviour::RegisterType(registry);
    SocialMediaBehaviour::RegisterType(registry);
}

}  // namespace Game
