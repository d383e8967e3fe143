#include "Chapters/Chapter9/Stories/DesertStory/DesertStoryTypes.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterDesertStoryTypes() {
    [[maybe_unused]] auto& registry = Engine::TypeRegistry::Instance();
}

}  // namespace Game
