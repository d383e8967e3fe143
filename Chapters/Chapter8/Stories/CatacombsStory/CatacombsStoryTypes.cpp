#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStoryTypes.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterCatacombsStoryTypes() {
    [[maybe_unused]] auto& registry = Engine::TypeRegistry::Instance();
}

}  // namespace Game
