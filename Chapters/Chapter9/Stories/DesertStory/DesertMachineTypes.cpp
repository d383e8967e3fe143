/*
 * Collects the registration of the Desert's machine components and of the three enumerations the
 * centre board uses. Each component describes itself in its own static RegisterType, while the
 * enumerations are spelled out here as pairs of text and member. RegisterDesertStoryTypes calls
 * the one function and passes in the registry that receives it all.
 */
#include "Chapters/Chapter9/Stories/DesertStory/DesertMachineTypes.h"

#include "Chapters/Chapter9/Stories/DesertStory/CentreBoard/DesertCenterBoard.h"
#include "Chapters/Chapter9/Stories/DesertStory/Generator/GeneratorFuses.h"
#include "Chapters/Chapter9/Stories/DesertStory/Generator/GeneratorMachine.h"
#include "Chapters/Chapter9/Stories/DesertStory/Panel/DesertBordPanel.h"
#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/PlugBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/SlingshotBehaviours.h"
#include "Chapters/Chapter9/Stories/DesertStory/Wires/DesertWires.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

// The list is kept by hand: a new machine component needs its own line here, because its
// RegisterType is not found in any automatic way.
void RegisterDesertMachineTypes(Engine::TypeRegistry& registry) {
    DesertBordPanelBlock::RegisterType(registry);
    DesertBordPanelBlockManager::RegisterType(registry);
    DesertBordPanelRoot::RegisterType(registry);
    DesertBordPanelCheckpoint::RegisterType(registry);

    DesertWireConnection::RegisterType(registry);
    DesertWireConnectionColumn::RegisterType(registry);
    DesertEndWireConnection::RegisterType(registry);
    DesertWireRoot::RegisterType(registry);
    DesertWireCheckpoint::RegisterType(registry);
    DesertWireConnectionSolved::RegisterType(registry);

    GeneratorFuseControllerBehaviour::RegisterType(registry);
    GeneratorFuseBehaviour::RegisterType(registry);
    GeneratorFusePositionBehaviour::RegisterType(registry);
    MovingPartsBehaviour::RegisterType(registry);
    ConveyorBeltBehaviour::RegisterType(registry);
    RodBehaviour::RegisterType(registry);
    GeneratorWheelsBehaviour::RegisterType(registry);
    RatControllerBehaviour::RegisterType(registry);
    OpenLidSolvableBehaviour::RegisterType(registry);
    GeneratorDoorsSoundsBehaviour::RegisterType(registry);
    // Declared in a Slingshot header, though it is registered alongside the generator's parts.
    PlugBehaviour::RegisterType(registry);

    // The quoted text is independent of the C++ name: renaming a member leaves its registered name
    // as it was until the string is edited too. A member added to the enumeration also needs a
    // pair here, as the list is not derived from the declaration.
    registry.RegisterEnum<BoardPosition>({{"DOWN", BoardPosition::DOWN},
                                          {"CENTER_DOWN", BoardPosition::CENTER_DOWN},
                                          {"CENTER_UP", BoardPosition::CENTER_UP},
                                          {"UP", BoardPosition::UP}});
    // DOWN and UP also occur in BoardPosition; the template argument keeps the two sets of names
    // apart.
    registry.RegisterEnum<BoardClick>({{"DOWN", BoardClick::DOWN}, {"UP", BoardClick::UP}});
    // Both middle stops have a RIGHT and a LEFT member, so a stop number alone does not identify a
    // position.
    registry.RegisterEnum<BoardHorizontalPos>({{"LEFT", BoardHorizontalPos::LEFT},
                                               {"STOP1_RIGHT", BoardHorizontalPos::STOP1_RIGHT},
                                               {"STOP2_RIGHT", BoardHorizontalPos::STOP2_RIGHT},
                                               {"RIGHT", BoardHorizontalPos::RIGHT},
                                               {"STOP2_LEFT", BoardHorizontalPos::STOP2_LEFT},
                                               {"STOP1_LEFT", BoardHorizontalPos::STOP1_LEFT}});
    DesertBoardClickBtn::RegisterType(registry);
    DesertBoardBtnSlider::RegisterType(registry);
    DesertBoardHorizontalBar::RegisterType(registry);
    DesertBoardCountermeter::RegisterType(registry);
    DesertCenterBoardCheckpoint::RegisterType(registry);

    SlingshotControllerBehaviour::RegisterType(registry);
    SlingshotBarBehaviour::RegisterType(registry);
    SlingshotBehaviour::RegisterType(registry);
    SlingshotSourceBehaviour::RegisterType(registry);
    SlingshotHeadBehaviour::RegisterType(registry);
    SlingshotTrajectoryBehaviour::RegisterType(registry);
    RockBehaviour::RegisterType(registry);
    CoconutFallAnimateOnceBehaviour::RegisterType(registry);
    CoconutBrokenSolvedBehaviour::RegisterType(registry);
    RubberBandPlacedBehaviour::RegisterType(registry);
}

}  // namespace Game
