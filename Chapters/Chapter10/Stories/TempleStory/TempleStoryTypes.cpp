/*
 * Registers the temple story's components with the engine's shared type registry by calling the
 * static RegisterType of each class listed. The list knows no fields: a class gives its name and
 * fields in its own RegisterType, as AmmoBehaviour does. A new component therefore needs its
 * header included here and a call in the list. Since the calls are written out, the linker must
 * bring in each definition, even from a static library, which self-registering globals would not
 * ensure.
 */
#include "Chapters/Chapter10/Stories/TempleStory/TempleStoryTypes.h"

#include "Chapters/Chapter10/Stories/TempleStory/Altar/ItemCombinerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Altar/LightningBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bags/BagBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bags/BagsControllerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Banners/BannerSymbolBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleFireBellow.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleLightTheFire.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bells/TempleBell.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bells/TempleBellRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/BirdHouse/TempleBird.h"
#include "Chapters/Chapter10/Stories/TempleStory/Boar/TempleBoarSolved.h"
#include "Chapters/Chapter10/Stories/TempleStory/Boar/TempleBoarTooth.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cabin/TempleCabinDrawer.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbol.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbols.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherValidation.h"
#include "Chapters/Chapter10/Stories/TempleStory/DirectionPlates/TempleDirectionPlate.h"
#include "Chapters/Chapter10/Stories/TempleStory/DirectionPlates/TempleDirectionPlateRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/DoorBricks/TempleDoorBrick.h"
#include "Chapters/Chapter10/Stories/TempleStory/DoorBricks/TempleDoorBrickRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurine.h"
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurinePosition.h"
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurineRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TemplePlaceDownFigurines.h"
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/FireBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/FireUrnBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/SymbolBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrick.h"
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrickRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemLevels.h"
#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeHexagon.h"
#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeHexagonRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeSolved.h"
#include "Chapters/Chapter10/Stories/TempleStory/ItemUses/TempleItemUse.h"
#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLeafTint.h"
#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLiana.h"
#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLianaRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/CutTreeStageReachBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/DuckSolvableBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/SparklesParticlesBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleBatBranch.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleOneShots.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleRingIsMeltingSolvable.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleSoundHolders.h"
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathCircleBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleControllerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathRotateButtonBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/TempleRotationalGraphDoor.h"
#include "Chapters/Chapter10/Stories/TempleStory/Pedestals/PedestalItemBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Pedestals/PedestalItemsControllerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Scope/AmmoBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Scope/ScopeControllerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Scope/TempleGunTrap.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemFaceBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemFinalDoor.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemObjectDoor.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemSegmentBehaviour.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

// Runs straight through the list with no test for an earlier run, so a second call would repeat
// every registration.
void RegisterTempleStoryTypes() {
    auto& registry = Engine::TypeRegistry::Instance();
    // RegisterType is static, so no component is created here; only its description goes to the
    // registry.
    TempleCipherRoot::RegisterType(registry);
    // TempleCipherEnv has no include under its own name and is declared through another header
    // above, so look for the class, not for a file.
    TempleCipherEnv::RegisterType(registry);
    TempleCipherSymbol::RegisterType(registry);
    TempleCipherSymbols::RegisterType(registry);
    TempleCipherValidation::RegisterType(registry);
    TempleFigurine::RegisterType(registry);
    TempleFigurinePosition::RegisterType(registry);
    TempleFigurineRoot::RegisterType(registry);
    // The ending tells nothing about the header: TempleSnakeSolved has an include of its own name,
    // TempleFigurineSolved has none.
    TempleFigurineSolved::RegisterType(registry);
    TemplePlaceDownFigurines::RegisterType(registry);
    FireBehaviour::RegisterType(registry);
    FireUrnBehaviour::RegisterType(registry);
    SymbolBehaviour::RegisterType(registry);
    TempleSnakeHexagon::RegisterType(registry);
    TempleSnakeHexagonRoot::RegisterType(registry);
    TempleSnakeSolved::RegisterType(registry);
    // The calls do not follow the order of the includes, so check by name, not by position,
    // whether a class is registered.
    PathCircleBehaviour::RegisterType(registry);
    PathPuzzleControllerBehaviour::RegisterType(registry);
    PathRotateButtonBehaviour::RegisterType(registry);
    TempleRotationalGraphDoor::RegisterType(registry);
    // AmmoBehaviour holds a handle to ScopeControllerBehaviour, yet comes first: its RegisterType
    // needs only the member pointer, not the other class's registration.
    AmmoBehaviour::RegisterType(registry);
    // This call also registers the GunState enum and the GunTargetData record, which is why
    // neither appears in this list.
    ScopeControllerBehaviour::RegisterType(registry);
    // Only checkpointName is registered for the trap; its services and checkpoint are looked up in
    // OnStart.
    TempleGunTrap::RegisterType(registry);
    TotemBehaviour::RegisterType(registry);
    TotemFaceBehaviour::RegisterType(registry);
    TotemFinalDoor::RegisterType(registry);
    TotemObjectDoor::RegisterType(registry);
    TotemSegmentBehaviour::RegisterType(registry);
    TempleLianaRoot::RegisterType(registry);
    // TempleLeaf and TempleLeafTint are separate classes, and registering one does not cover the
    // other.
    TempleLeaf::RegisterType(registry);
    TempleLeafTint::RegisterType(registry);
    TempleLiana::RegisterType(registry);
    TempleBell::RegisterType(registry);
    // The bell classes do not all stand together: TempleBellCage follows much further down.
    TempleBellDoor::RegisterType(registry);
    TempleBellRoot::RegisterType(registry);
    TempleBoarTooth::RegisterType(registry);
    // Differs from the line above by two letters, but is a class of its own and no duplicate.
    TempleBoarTeeth::RegisterType(registry);
    TempleBoarSolved::RegisterType(registry);
    TempleDirectionPlate::RegisterType(registry);
    TempleDirectionPlateRoot::RegisterType(registry);
    TempleDirectionPlateSolved::RegisterType(registry);
    BagBehaviour::RegisterType(registry);
    BagsControllerBehaviour::RegisterType(registry);
    TempleFireBellow::RegisterType(registry);
    TempleLightTheFire::RegisterType(registry);
    TempleDoorBrick::RegisterType(registry);
    TempleDoorBrickRoot::RegisterType(registry);
    // Another class without an include of its own name; the gem headers have to be searched by
    // class.
    TempleGemMargin::RegisterType(registry);
    TempleGemBrick::RegisterType(registry);
    TempleGemBrickRoot::RegisterType(registry);
    TempleGemLevels::RegisterType(registry);
    PedestalItemBehaviour::RegisterType(registry);
    // The controller's `positions` hold handles to PedestalItemBehaviour inside the nested
    // PositionData. That record has no call here, so its description belongs with the controller's
    // own RegisterType.
    PedestalItemsControllerBehaviour::RegisterType(registry);
    BannerSymbolBehaviour::RegisterType(registry);
    // None of the four classes from here to TempleSawmillBlade has an include of its own name. An
    // include that seems to match no call, such as TempleOneShots.h, may therefore still be
    // needed.
    TempleBellCage::RegisterType(registry);
    TempleCutTree::RegisterType(registry);
    TempleMatchBoxPlaced::RegisterType(registry);
    TempleSawmillBlade::RegisterType(registry);
    TempleBatBranch::RegisterType(registry);
    DuckSolvableBehaviour::RegisterType(registry);
    TempleRingIsMeltingSolvable::RegisterType(registry);
    CutTreeStageReachBehaviour::RegisterType(registry);
    SparklesParticlesBehaviour::RegisterType(registry);
    TempleRopeEnv::RegisterType(registry);
    // TempleSnake is distinct from the TempleSnakeHexagon classes above, as TempleBat is from
    // TempleBatBranch.
    TempleSnake::RegisterType(registry);
    TempleBat::RegisterType(registry);
    // TempleBird.h is included, but no class called TempleBird is registered; the bird calls are
    // this one and the next.
    TempleBirdLand::RegisterType(registry);
    TempleBirdSolved::RegisterType(registry);
    TempleCabinTable::RegisterType(registry);
    TempleFallSackSound::RegisterType(registry);
    // The closed, opened and cabin drawers are three classes, each needing its own call.
    TempleClosedDrawer::RegisterType(registry);
    TempleOpenedDrawer::RegisterType(registry);
    TempleCabinDrawer::RegisterType(registry);
    // The last two calls belong to the first two component headers included, so neither list can
    // be read off the other.
    ItemCombinerBehaviour::RegisterType(registry);
    LightningBehaviour::RegisterType(registry);
}

}  // namespace Game
