/*
 * Gathers the whole Desert story's type registration behind one call without arguments. It fetches
 * the shared registry and hands it to the registration function of each part of the story.
 */
#include "Chapters/Chapter9/Stories/DesertStory/DesertStoryTypes.h"

#include "Chapters/Chapter9/Stories/DesertStory/CircleGrid/DesertCircleGrid.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/TimedPressButton.h"
#include "Chapters/Chapter9/Stories/DesertStory/DesertMachineTypes.h"
#include "Chapters/Chapter9/Stories/DesertStory/DesertPropTypes.h"
#include "Chapters/Chapter9/Stories/DesertStory/ElementCircles/DesertConnection.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeTypes.h"
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineController.h"
#include "Chapters/Chapter9/Stories/DesertStory/Scale/DesertScale.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterDesertStoryTypes() {
    // Taken by reference, so all the calls below fill the same shared registry and not a copy.
    auto& registry = Engine::TypeRegistry::Instance();
    // Registered directly, while the other types come through a function for their group.
    TimedPressButton::RegisterType(registry);
    RegisterMazeTypes(registry);
    RegisterDesertPropTypes(registry);
    RegisterDesertMachineTypes(registry);
    RegisterCircleGridTypes(registry);
    RegisterElementCircleTypes(registry);
    RegisterScaleTypes(registry);
    RegisterPaintMachineTypes(registry);
}

}  // namespace Game
