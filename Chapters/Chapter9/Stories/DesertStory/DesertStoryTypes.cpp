#include "Chapters/Chapter9/Stories/DesertStory/DesertStoryTypes.h"

#include "Chapters/Chapter9/Stories/DesertStory/Bricks/BricksTypes.h"
#include "Chapters/Chapter9/Stories/DesertStory/CircleGrid/DesertCircleGrid.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/TimedPressButton.h"
#include "Chapters/Chapter9/Stories/DesertStory/DesertMachineTypes.h"
#include "Chapters/Chapter9/Stories/DesertStory/DesertPropTypes.h"
#include "Chapters/Chapter9/Stories/DesertStory/ElementCircles/DesertConnection.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeTypes.h"
#include "Chapters/Chapter9/Stories/DesertStory/Mummy/DesertMummy.h"
#include "Chapters/Chapter9/Stories/DesertStory/Mural/DesertMagnifyingGlass.h"
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineController.h"
#include "Chapters/Chapter9/Stories/DesertStory/Pharaohs/DesertPharaon.h"
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/DesertRotationBlocks.h"
#include "Chapters/Chapter9/Stories/DesertStory/SafeBox/DesertSafeBox.h"
#include "Chapters/Chapter9/Stories/DesertStory/Scale/DesertScale.h"
#include "Chapters/Chapter9/Stories/DesertStory/SlidingTiles/DesertTileSliding.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterDesertStoryTypes() {
    auto& registry = Engine::TypeRegistry::Instance();
    TimedPressButton::RegisterType(registry);
    RegisterMazeTypes(registry);
    RegisterDesertPropTypes(registry);
    RegisterDesertMachineTypes(registry);
    RegisterCircleGridTypes(registry);
    RegisterElementCircleTypes(registry);
    RegisterScaleTypes(registry);
    RegisterPaintMachineTypes(registry);
    RegisterBricksTypes(registry);
    RegisterRotationBlockTypes(registry);
    RegisterSlidingTileTypes(registry);
    RegisterPharaonTypes(registry);
    RegisterMummyTypes(registry);
    RegisterSafeBoxTypes(registry);
    RegisterMuralTypes(registry);
}

}  // namespace Game
