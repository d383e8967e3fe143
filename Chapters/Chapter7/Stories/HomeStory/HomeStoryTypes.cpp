/*
 * Gathers the Home story's component types into one call that hands them to the engine's type
 * registry. Most lines call a type's static RegisterType, so no component instance is needed; two
 * free functions cover further groups. The types shown with their own RegisterType pass the
 * registry a name plus the fields and methods it may reach by name. Adding a component takes both
 * an include above and a call here: a forgotten call still compiles, and the type is then simply
 * not registered by this function.
 */
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryTypes.h"

#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyLeverBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyMachineControllerBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitDispenserBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitHolderBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/TapBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/BallRun/HomeMetronomeBallRun.h"
#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishingLineBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishingRodBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogCheckpoint.h"
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogRootBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeLilyPadBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearControllerBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearPositionBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/InitiatorLeverBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/LinkBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeGlassSquaresOverview.h"
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStoryBulb.h"
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStoryClosetPickups.h"
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStorySquareGrid.h"
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStoryWholeGrid.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyAnimation.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyRoot.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyShape.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisReset.h"
#include "Chapters/Chapter7/Stories/HomeStory/Instructions/InstructionsBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Items/BurnerSolvableBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Items/HomeDiggingSolvable.h"
#include "Chapters/Chapter7/Stories/HomeStory/Items/MiroGivePotionBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Metronome/HomeMetronome.h"
#include "Chapters/Chapter7/Stories/HomeStory/Metronome/MetronomeTypes.h"
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeFrogEatsMosquito.h"
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeMosquitoCheckpoint.h"
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeMosquitoMovement.h"
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeMosquitoOverview.h"
#include "Chapters/Chapter7/Stories/HomeStory/Newspaper/HomeStoryNewspaperRoot.h"
#include "Chapters/Chapter7/Stories/HomeStory/Newspaper/HomeStoryNewspaperSquare.h"
#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeMetronomeFinalGameSolved.h"
#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeReveals.h"
#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeStoryWoodSwitch.h"
#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HoneyTetrisTrapFinal.h"
#include "Chapters/Chapter7/Stories/HomeStory/Padlock/HomePadlockBlockRotation.h"
#include "Chapters/Chapter7/Stories/HomeStory/Padlock/HomePadlockRoot.h"
#include "Chapters/Chapter7/Stories/HomeStory/Screen/ScreenControllerBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Screen/ScreenControls.h"
#include "Chapters/Chapter7/Stories/HomeStory/Wires/HomeStoryElectricityWireSolvable.h"
#include "Chapters/Chapter7/Stories/HomeStory/Wires/HomeStoryWireButton.h"
#include "Chapters/Chapter7/Stories/HomeStory/Wires/HomeStoryWireConnection.h"
#include "Chapters/Chapter7/Stories/HomeStory/Wood/HomeStoryWood.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterHomeStoryTypes() {
    // Held by reference, so the calls below all add to the one shared registry.
    auto& registry = Engine::TypeRegistry::Instance();
    BurnerSolvableBehaviour::RegisterType(registry);
    MiroGivePotionBehaviour::RegisterType(registry);
    InstructionsBehaviour::RegisterType(registry);
    // Sits away from the honey board's own types further down; it comes from the OneShots headers,
    // not the Honey ones.
    HoneyTetrisTrapFinal::RegisterType(registry);
    // No include is named after AlchemyPressBehaviour: several headers here declare more than one
    // component. Look inside the related headers before concluding that a type has lost its
    // include.
    AlchemyPressBehaviour::RegisterType(registry);
    AlchemyLeverBehaviour::RegisterType(registry);
    TapBehaviour::RegisterType(registry);
    BaitHolderBehaviour::RegisterType(registry);
    BaitDispenserBehaviour::RegisterType(registry);
    AlchemyMachineControllerBehaviour::RegisterType(registry);
    HomeLilyPadBehaviour::RegisterType(registry);
    HomeFrogResetBehaviour::RegisterType(registry);
    HomeFrogBehaviour::RegisterType(registry);
    HomeFrogRootBehaviour::RegisterType(registry);
    HomeFrogCheckpoint::RegisterType(registry);
    HomeMosquitoMovement::RegisterType(registry);
    HomeMosquitoCheckpoint::RegisterType(registry);
    HomeFrogEatsMosquito::RegisterType(registry);
    HomeMosquitoOverview::RegisterType(registry);
    FishBehaviour::RegisterType(registry);
    FishingLineBehaviour::RegisterType(registry);
    FishingClickSpotBehaviour::RegisterType(registry);
    FishingRodBehaviour::RegisterType(registry);
    HomeTetrisHoneyShape::RegisterType(registry);
    HomeTetrisHoneyRoot::RegisterType(registry);
    HomeTetrisReset::RegisterType(registry);
    HomeTetrisHoneyAnimation::RegisterType(registry);
    // Declared in HomeTetrisHoneyAnimation.h along with the animation that calls it. It needs its
    // own registration, since the animation holds it through a separate handle and its
    // checkpointName is a registered field of its own.
    HomeTetrisHoneyCheckpoint::RegisterType(registry);
    GearBehaviour::RegisterType(registry);
    GearPositionBehaviour::RegisterType(registry);
    GearPositionCreatorBehaviour::RegisterType(registry);
    InitiatorLeverBehaviour::RegisterType(registry);
    LinkBehaviour::RegisterType(registry);
    GearControllerBehaviour::RegisterType(registry);
    HomeStoryWoodSquare::RegisterType(registry);
    HomeStoryWoodBlock::RegisterType(registry);
    HomeStoryWoodRoot::RegisterType(registry);
    HomeStoryWoodCheckpoint::RegisterType(registry);
    // This switch has a header of its own under OneShots, so removing the Wood include would not
    // remove it.
    HomeStoryWoodSwitch::RegisterType(registry);
    HomeMetronomeFinalGameSolved::RegisterType(registry);
    SliderBehaviour::RegisterType(registry);
    PotentiometerBehaviour::RegisterType(registry);
    ScreenButtonBehaviour::RegisterType(registry);
    SceneryBehaviour::RegisterType(registry);
    ScreenControllerBehaviour::RegisterType(registry);
    // A free function, not a RegisterType member: what it registers has to be looked up in its own
    // code. A new metronome type may belong there or here, but should not be added in both places.
    RegisterMetronomeTypes(registry);
    HomeMetronomeBar::RegisterType(registry);
    // The class name is spelled without the second "e" of "Metronome", so a search for the full
    // word misses it.
    HomeMetronomWeight::RegisterType(registry);
    // Like the metronome call above, this hands over the same registry and hides the list of types
    // behind one function.
    RegisterBallRunTypes(registry);
    // This type and the two Solved types after it are registered apart from the padlock and
    // newspaper puzzles that follow, so a change to either puzzle may have to look in both places.
    HomeLivingFlyingSheet::RegisterType(registry);
    HomePadlockSolved::RegisterType(registry);
    HomeNewspaperSolved::RegisterType(registry);
    HomeStoryNewspaperSquare::RegisterType(registry);
    HomeStoryNewspaperRoot::RegisterType(registry);
    HomePadlockSymbol::RegisterType(registry);
    HomePadlockBlockRotation::RegisterType(registry);
    HomePadlockRoot::RegisterType(registry);
    HomePadlockCheckpoint::RegisterType(registry);
    // The square, the whole grid and its checkpoint work as a set: the grid's registered squares
    // field refers to the squares, and the checkpoint's controller field refers to the grid. The
    // registered names are plain strings, separate from the C++ identifiers, so renaming a member
    // does not rename its entry, and changing a string breaks whatever looks it up by the old one.
    HomeStorySquareGrid::RegisterType(registry);
    HomeStoryWholeGrid::RegisterType(registry);
    HomeStoryWholeGridCheckpoint::RegisterType(registry);
    // The next two names differ by a single letter, Squares and Square; they are two distinct
    // types and both calls are needed.
    HomeGlassSquaresOverview::RegisterType(registry);
    HomeGlassSquareOverview::RegisterType(registry);
    HomeStoryBulbConditionals::RegisterType(registry);
    HomeStoryBulbClick::RegisterType(registry);
    // Both closet pickups come from HomeStoryClosetPickups.h. They declare the same two animation
    // events, but the first waits for a tap while the second derives from BufferedMonoBehaviour
    // and starts by itself, so neither registration can stand in for the other.
    HomeStoryMarkerEraserPickup::RegisterType(registry);
    HomeStoryClosetGridPickup::RegisterType(registry);
    HomeDiggingSolvable::RegisterType(registry);
    HomeStoryWireConnection::RegisterType(registry);
    HomeStoryEndWireConnection::RegisterType(registry);
    HomeStoryWireConnectionRoot::RegisterType(registry);
    HomeStoryWireConnectionCheckpoint::RegisterType(registry);
    HomeStorySolvedWireConnection::RegisterType(registry);
    HomeOverviewWireConnectionSolved::RegisterType(registry);
    // Wire buttons form a set apart from the wire connections above, with their own root and
    // checkpoint types.
    HomeStoryWireButton::RegisterType(registry);
    HomeStoryWireButtonsRoot::RegisterType(registry);
    HomeStoryWireButtonsCheckpoint::RegisterType(registry);
    HomeWireButtonsSolved::RegisterType(registry);
    HomeStoryElectricityWireSolvable::RegisterType(registry);
}

}  // namespace Game
