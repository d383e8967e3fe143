/*
 * Forwards one registry to the static RegisterType of each prop, so that the story's registration
 * needs a single call for them all. The registry is only passed on by reference, which is why its
 * forward declaration is enough here.
 */
#include "Chapters/Chapter9/Stories/DesertStory/DesertPropTypes.h"

#include "Chapters/Chapter9/Stories/DesertStory/ItemUses/DesertHelicopterProps.h"
#include "Chapters/Chapter9/Stories/DesertStory/ItemUses/DesertPyramidProps.h"
#include "Chapters/Chapter9/Stories/DesertStory/OneShots/DesertOneShotProps.h"

namespace Game {

// A new prop must be added to this list by hand; including its header registers nothing.
void RegisterDesertPropTypes(Engine::TypeRegistry& registry) {
    DesertHelicopterSafeDoor::RegisterType(registry);
    DesertBoardWindow::RegisterType(registry);
    DesertBoardWindowCheckpoint::RegisterType(registry);
    DesertNutUnscrew::RegisterType(registry);
    DesertMummyTrapdoor::RegisterType(registry);
    DesertObjectToSphinx::RegisterType(registry);
    DesertScarabsPlaceDown::RegisterType(registry);

    DesertBlockingStones::RegisterType(registry);
    DesertPyramidSpikesDoor::RegisterType(registry);
    DesertPyramidOpenDoor::RegisterType(registry);
    DesertPyramidFallingObject::RegisterType(registry);
    DesertPyramidTomb::RegisterType(registry);
    DesertPyramidTombSolved::RegisterType(registry);
    DesertOpenRightBoard::RegisterType(registry);
    DesertPyramidFirePuzzle::RegisterType(registry);
    DesertBoardBulb::RegisterType(registry);
    DesertLeftSphinxOpenedDoor::RegisterType(registry);
    // Comes from one of the three prop headers, like the Desert-prefixed types above.
    EyeBlinkBehaviour::RegisterType(registry);
}

}  // namespace Game
