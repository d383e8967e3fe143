#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the story texts (StaticStoryText, StoryTextBehaviour, WorldTextBehaviour,
// TextPictureBehaviour) and PopUpStory with their editor fields and the methods that animations
// call. Harmless to call again.
void RegisterStoryTextTypes(Engine::TypeRegistry& registry);

}  // namespace Game
