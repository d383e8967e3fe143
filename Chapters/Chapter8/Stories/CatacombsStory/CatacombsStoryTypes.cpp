/*
 * Enters the component classes of the Catacombs puzzles in the engine's type registry, in one
 * straight run with no conditions. The function fetches the registry once and hands it to each
 * class's static RegisterType; classes such as CatacombsBishop there register a text name and the
 * fields that go with it. No state is kept, and nothing but the registry is shared between the
 * calls. The list is written out by hand, so a new component class needs its header and its own
 * call here before this function registers it.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStoryTypes.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Bricks/BrickPuzzleController.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Candles/CatacombsCandle.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Caps/CatacombsRotationCap.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsBishop.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoard.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardCheckpoint.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardPieces.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardRoot.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardSolved.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CatacombsCipher.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CatacombsCipherCheckpoint.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Dolls/CatacombsMatrioskaPieces.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Dolls/CatacombsMatrioskaSorting.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/LightBeams/LightSourceBehaviour.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/LightBeams/LightSourceController.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Lockpick/LockpickBehaviour.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderBehaviours.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderMotherBehaviour.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderPositioningBehaviour.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

void RegisterCatacombsStoryTypes() {
    // Held by reference, so that each call below adds to the one shared registry and not to a
    // copy.
    auto& registry = Engine::TypeRegistry::Instance();
    // This is a single square of the board, which reports releases over it. Its name differs by
    // one letter from CatacombsChessBoardPieces below, which places the kings, the bishop and the
    // pawns.
    CatacombsChessBoardPiece::RegisterType(registry);
    CatacombsChessBoard::RegisterType(registry);
    CatacombsChessBoardRoot::RegisterType(registry);
    CatacombsChessBoardPieces::RegisterType(registry);
    CatacombsBishop::RegisterType(registry);
    // Besides its fields, this class registers the methods FinishAnimation and PlaySound, so the
    // animation events that name them depend on this call.
    CatacombsChessBoardCheckpoint::RegisterType(registry);
    CatacombsChessBoardPiecesSolved::RegisterType(registry);
    CatacombsChessBoardRootSolved::RegisterType(registry);
    CatacombsCandlesRoot::RegisterType(registry);
    CatacombsCandle::RegisterType(registry);
    CatacombsCandleOverviewScene::RegisterType(registry);
    LightSourceBehaviour::RegisterType(registry);
    LightSourceController::RegisterType(registry);
    CatacombsCipherSymbol::RegisterType(registry);
    CatacombsOneCipher::RegisterType(registry);
    CatacombsCiphers::RegisterType(registry);
    CatacombsCipherDoorEnv::RegisterType(registry);
    CatacombsCipherCheckpoint::RegisterType(registry);
    PinButtonBehaviour::RegisterType(registry);
    LockpickBehaviour::RegisterType(registry);
    BrickButtonBehaviour::RegisterType(registry);
    BrickPuzzleController::RegisterType(registry);
    CatacombsRotationCapBlock::RegisterType(registry);
    CatacombsRotationCapRoot::RegisterType(registry);
    CatacombsPlaceMatrioska::RegisterType(registry);
    CatacombsInitialMatrioskaPiece::RegisterType(registry);
    CatacombsMatrioskaPosition::RegisterType(registry);
    CatacombsDraggableMatrioska::RegisterType(registry);
    CatacombsMatrioskaRoot::RegisterType(registry);
    CatacombsMatrioskaCheckpoint::RegisterType(registry);
    SpiderPositioningBehaviour::RegisterType(registry);
    SpiderBehaviour::RegisterType(registry);
    SpidersControllerBehaviour::RegisterType(registry);
    SpiderMotherBehaviour::RegisterType(registry);
    SpiderWebShaderController::RegisterType(registry);
}

}  // namespace Game
