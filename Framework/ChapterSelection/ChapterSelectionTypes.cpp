/*
 * Fills the engine's type registry with the hub's components by passing the same registry to one
 * static RegisterType after another, then to the sprite buttons' own function. It keeps no state,
 * so whatever is registered lives in the registry the caller supplies. The field and method names
 * stay with the classes; this list only decides which classes take part and in which order.
 */
#include "Framework/ChapterSelection/ChapterSelectionTypes.h"

#include "Framework/ChapterSelection/BackButtonBehaviour.h"
#include "Framework/ChapterSelection/ChapterProgressAnimationBehaviour.h"
#include "Framework/ChapterSelection/ChapterUIBehaviour.h"
#include "Framework/ChapterSelection/ChapterWidgetBehaviour.h"
#include "Framework/ChapterSelection/ClickBarrierBehaviour.h"
#include "Framework/ChapterSelection/CloseUpUI.h"
#include "Framework/ChapterSelection/CoverSpriteBehaviour.h"
#include "Framework/ChapterSelection/CreditsPopUpBehaviour.h"
#include "Framework/ChapterSelection/MapRoadBehaviour.h"
#include "Framework/ChapterSelection/PictureFrameBehaviour.h"
#include "Framework/ChapterSelection/PictureNavigatorCameraBehaviour.h"
#include "Framework/ChapterSelection/ResetPopUpBehaviour.h"
#include "Framework/ChapterSelection/ScrollableRootBehaviour.h"
#include "Framework/ChapterSelection/StoryWidgetButtonBehaviour.h"
#include "Framework/Menus/SpriteButtons/SpriteButtonTypes.h"

namespace Game {

void RegisterChapterSelectionTypes(Engine::TypeRegistry& registry) {
    PictureNavigatorCameraBehaviour::RegisterType(registry);
    PictureFrameBehaviour::RegisterType(registry);
    ScrollableRootBehaviour::RegisterType(registry);
    ClickBarrierBehaviour::RegisterType(registry);
    BackButtonBehaviour::RegisterType(registry);
    ChapterUIBehaviour::RegisterType(registry);
    ChapterWidgetBehaviour::RegisterType(registry);
    CloseUpUI::RegisterType(registry);
    StoryWidgetButtonBehaviour::RegisterType(registry);
    ResetPopUpBehaviour::RegisterType(registry);
    CreditsPopUpBehaviour::RegisterType(registry);
    ChapterProgressAnimationBehaviour::RegisterType(registry);
    MapRoadBehaviour::RegisterType(registry);
    CoverSpriteBehaviour::RegisterType(registry);
    // The sprite buttons have a registration function of their own, so they are added through it
    // and not class by class. A caller that sets up the hub needs only this one entry point.
    RegisterSpriteButtonTypes(registry);
}

}  // namespace Game
