/*
 * Calls the registration function of each layer in turn and keeps no state of its own.
 */
#include "Chapters/GameTypes.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleStoryTypes.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryTypes.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStoryTypes.h"
#include "Chapters/Chapter9/Stories/DesertStory/DesertStoryTypes.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/CoreTypes.h"
#include "Engine/Input/InputTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/UiTypes.h"
#include "Framework/FrameworkTypes.h"
#include "Puzzles/PuzzleTypes.h"

namespace Game {

void RegisterGameTypes() {
    // Lower layers first: later ones refer to their types (bindings, sprites, base components).
    Engine::RegisterCoreTypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterInputTypes();
    Engine::RegisterUiTypes();
    // Besides the animator component, this registers the easing names and the loaders for clips
    // and controllers.
    Engine::RegisterAnimationTypes();

    // The framework goes before the stories because story components, such as the desert wires,
    // register with its BufferedMonoBehaviour as their base.
    RegisterFrameworkTypes();
    RegisterPuzzleTypes();

    RegisterHomeStoryTypes();
    RegisterCatacombsStoryTypes();
    RegisterDesertStoryTypes();
    RegisterTempleStoryTypes();
}

}  // namespace Game
