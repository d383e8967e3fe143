#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the scene-flow and navigation components (SceneChangerBehaviour, FadeInOutScript,
// SplashScreenBehaviour, RoomSceneGUIController, RoomSceneNavigator, BasicNavigatorBehaviour,
// ConditionalNavigatorBehaviour, BookNavigator, RoomNavigator, ClickBarrier, AspectRatioFix,
// LevelManager, ToSpecificStory). Harmless to call again.
void RegisterNavigationTypes(Engine::TypeRegistry& registry);

}  // namespace Game
