#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the hub's components (PictureNavigatorCameraBehaviour, PictureFrameBehaviour,
// ScrollableRootBehaviour, ClickBarrierBehaviour, BackButtonBehaviour, ChapterUIBehaviour,
// ChapterWidgetBehaviour, CloseUpUI, StoryWidgetButtonBehaviour, ResetPopUpBehaviour,
// CreditsPopUpBehaviour, ChapterProgressAnimationBehaviour, MapRoadBehaviour,
// CoverSpriteBehaviour) and, through RegisterSpriteButtonTypes, the hub's sprite buttons.
// Harmless to call again.
void RegisterChapterSelectionTypes(Engine::TypeRegistry& registry);

}  // namespace Game
