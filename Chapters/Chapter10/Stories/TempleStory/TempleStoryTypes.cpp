#include "Chapters/Chapter10/Stories/TempleStory/TempleStoryTypes.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterTempleStoryTypes() {
    [[maybe_unused]] auto& registry = Engine::TypeRegistry::Instance();
}

}  // namespace Game
