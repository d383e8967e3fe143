/*
 * Gives the story's components one shared way to get the environment storage and to report missing
 * setup.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

namespace Game {

EnvironmentStorage* CurrentEnvironmentStorage() { return GameController::Instance().EnvironmentStorage(); }

// This logs and nothing more; the caller itself must return or disable its input to stay inert.
void WarnInert(const Engine::Component& owner, const std::string& missing) {
    Engine::Log::Warning("{0} on \"{1}\" has no {2}; it does nothing.", owner.TypeName(), owner.GetGameObject().Name(),
                         missing);
}

}  // namespace Game
