/*
 * Finds the start-up group a puzzle component waits on, using the instance id of the owning
 * component together with a group name. A null result has already been logged, so callers only
 * need to check for it and stop.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertGroups.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/GameController.h"

namespace Game::DesertGroups {

DependencyId IdOf(const Engine::Component& component) { return DependencyId::FromInstanceId(component.InstanceId()); }

std::shared_ptr<DependencyManager> Get(const Engine::Component* owner, const std::string& name,
                                       const Engine::Component& asker, const char* ownerKind) {
    const auto& provider = GameController::Instance().DependencyManagerProvider();
    if (!owner || !provider) {
        // A missing owner is named first, even when the room scene is missing as well.
        Engine::Log::Warning("{0} on \"{1}\" has no {2} to start with; it stays inert.", asker.TypeName(),
                             asker.GetGameObject().Name(), owner ? "room scene" : ownerKind);
        return nullptr;
    }
    return provider->GetManager(IdOf(*owner), name);
}

}  // namespace Game::DesertGroups
