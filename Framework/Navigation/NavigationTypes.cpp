/*
 * Gathers the registration of the navigation components in one call, passing the same registry to
 * each class's own RegisterType. The type names, editor fields and bindable methods are stated in
 * those classes, so changing a field needs no edit here, while a new component needs both its
 * include and its line.
 */
#include "Framework/Navigation/NavigationTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Navigation/AspectRatioFix.h"
#include "Framework/Navigation/BasicNavigatorBehaviour.h"
#include "Framework/Navigation/BookNavigator.h"
#include "Framework/Navigation/ClickBarrier.h"
#include "Framework/Navigation/ConditionalNavigatorBehaviour.h"
#include "Framework/Navigation/FadeInOutScript.h"
#include "Framework/Navigation/LevelManager.h"
#include "Framework/Navigation/RoomNavigator.h"
#include "Framework/Navigation/RoomSceneGUIController.h"
#include "Framework/Navigation/RoomSceneNavigator.h"
#include "Framework/Navigation/SceneChangerBehaviour.h"
#include "Framework/Navigation/SplashScreenBehaviour.h"
#include "Framework/Navigation/ToSpecificStory.h"

namespace Game {

// No call here uses the result of another. Methods bound by name, such as Navigate, are registered
// along with their class.
void RegisterNavigationTypes(Engine::TypeRegistry& registry) {
    SceneChangerBehaviour::RegisterType(registry);
    FadeInOutScript::RegisterType(registry);
    SplashScreenBehaviour::RegisterType(registry);
    RoomSceneGUIController::RegisterType(registry);
    RoomSceneNavigator::RegisterType(registry);
    BasicNavigatorBehaviour::RegisterType(registry);
    ConditionalNavigatorBehaviour::RegisterType(registry);
    BookNavigator::RegisterType(registry);
    RoomNavigator::RegisterType(registry);
    ClickBarrier::RegisterType(registry);
    AspectRatioFix::RegisterType(registry);
    LevelManager::RegisterType(registry);
    ToSpecificStory::RegisterType(registry);
}

}  // namespace Game
