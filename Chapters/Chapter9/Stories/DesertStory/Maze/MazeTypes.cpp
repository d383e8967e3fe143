/*
 * Makes the scarab maze's enum and components known to the type registry in one call. Each
 * component describes its own fields in its RegisterType, so this function only has to list them,
 * and a new maze component needs its own line here.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeTypes.h"

#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGridBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazePuzzleControllerBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeResetterBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MovableBlockBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/ScarabBehaviour.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterMazeTypes(Engine::TypeRegistry& registry) {
    // Pairs each enum member with its text name. A member added to MazeTileType needs a pair here
    // as well, since the list is written out by hand.
    registry.RegisterEnum<MazeTileType>({{"WALL", MazeTileType::WALL},
                                         {"ROAD", MazeTileType::ROAD},
                                         {"FINISH", MazeTileType::FINISH},
                                         {"STOPPABLE", MazeTileType::STOPPABLE},
                                         {"OTHER", MazeTileType::OTHER}});
    MazeGridBehaviour::RegisterType(registry);
    MazePuzzleControllerBehaviour::RegisterType(registry);
    MazePuzzleCheckpointBehaviour::RegisterType(registry);
    ScarabBehaviour::RegisterType(registry);
    MovableBlockBehaviour::RegisterType(registry);
    MovableBlocksControllerBehaviour::RegisterType(registry);
    MazeResetterBehaviour::RegisterType(registry);
    ResetButtonBehaviour::RegisterType(registry);
}

}  // namespace Game
