/*
 * Fetches the engine's shared type registry and passes it to the registration function of each
 * framework area in turn.
 */
#include "Framework/FrameworkTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundTypes.h"
#include "Framework/ChapterSelection/ChapterSelectionTypes.h"
#include "Framework/Checkpoints/CheckpointTypes.h"
#include "Framework/Hud/HudTypes.h"
#include "Framework/Hud/StoryTexts/StoryTextTypes.h"
#include "Framework/Interaction/InteractionTypes.h"
#include "Framework/Navigation/NavigationTypes.h"

namespace Game {

void RegisterFrameworkTypes() {
    auto& registry = Engine::TypeRegistry::Instance();
    // A new area needs its own call here, unless an existing one takes it in, as the HUD call does
    // for the debug tools.
    RegisterNavigationTypes(registry);
    RegisterCheckpointTypes(registry);
    RegisterSoundTypes(registry);
    RegisterStoryTextTypes(registry);
    RegisterInteractionTypes(registry);
    RegisterHudTypes(registry);  // with the menus and the debug tools
    RegisterChapterSelectionTypes(registry);  // with the sprite buttons
}

}  // namespace Game
