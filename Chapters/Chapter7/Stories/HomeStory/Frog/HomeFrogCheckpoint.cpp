#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogCheckpoint.h"

#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogRootBehaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void HomeFrogCheckpoint::BufferedOnStart() {
    auto* root = GetComponent<HomeFrogRootBehaviour>();
    if (!root) {
        Engine::Log::Warning("'{0}' has no frog tour beside its checkpoint; the tour cannot be finished.",
                             GetGameObject().Name());
        return;
    }
    finished = root->Finished.Subscribe([this](void*, const Engine::EventArgs&) {
        auto& controller = GameController::Instance();
        auto* progress = controller.PlayerProgressService();
        const auto* checkpoint = FindCheckpoint(controller.CheckpointService(), checkpointName, *this);
        if (progress && checkpoint) progress->ReachCheckpoint(checkpoint);
    });
}

void HomeFrogCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeFrogCheckpoint, BufferedMonoBehaviour>("HomeFrogCheckpoint")
        .Field("checkpointName", &HomeFrogCheckpoint::checkpointName);
}

}  // namespace Game
