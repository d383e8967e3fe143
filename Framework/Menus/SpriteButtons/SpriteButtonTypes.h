#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the press-animated sprite buttons (TimedPressButtonBehaviour, CreditsButtonBehaviour,
// SocialButtonBehaviour, ExitButtonBehaviour) and SocialMediaBehaviour. Harmless to call again.
void RegisterSpriteButtonTypes(Engine::TypeRegistry& registry);

}  // namespace Game
