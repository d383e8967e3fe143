/*
 * Registers the slot component with its id, the text by which stored arrangements refer to a slot.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurinePosition.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void TempleFigurinePosition::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleFigurinePosition>("TempleFigurinePosition").Field("id", &TempleFigurinePosition::id);
}

}  // namespace Game
