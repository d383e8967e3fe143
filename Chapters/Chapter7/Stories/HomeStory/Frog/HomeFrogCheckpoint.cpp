#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogCheckpoint.h"

#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogRootBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

namespace Game {

void HomeFrogCheckpoint::BufferedOnStart() {
    auto* root = GetComponent<HomeFrogRootBehaviour>();
    if (!root) {
        Engine::Log::Warning("'{0}' has no frog tour beside its checkpoint; the tour cannot be finished.",
                             GetGameObject().Name());
        return;
    }
    finished = root->Finished.Subscribe(
        [this](void*, const Engine::EventArgs&) { ReachStoryCheckpoint(checkpointName, *this); });
}

void HomeFrogCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeFrogCheckpoint, BufferedMonoBehaviour>("HomeFrogCheckpoint")
        .Field("checkpointName", &HomeFrogCheckpoint::checkpointName);
}

}  // namespace Game
