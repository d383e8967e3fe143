#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryTypes.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterHomeStoryTypes() {
    [[maybe_unused]] auto& registry = Engine::TypeRegistry::Instance();
}

}  // namespace Game
