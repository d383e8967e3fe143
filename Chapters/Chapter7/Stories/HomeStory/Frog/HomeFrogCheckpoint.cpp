/*
 * Ties the Finished event of the tour's root on the same object to the checkpoint named
 * checkpointName, and keeps the subscription so that OnDestroy can end it.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogCheckpoint.h"

#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogRootBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

void HomeFrogCheckpoint::BufferedOnStart() {
    // Without a root a null event is passed on, since the address of a member can't be taken
    // through a null pointer.
    auto* root = GetComponent<HomeFrogRootBehaviour>();
    finished = ReachCheckpointOnCompleted(root ? &root->Finished : nullptr, checkpointName, *this);
}

void HomeFrogCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeFrogCheckpoint, BufferedMonoBehaviour>("HomeFrogCheckpoint")
        .Field("checkpointName", &HomeFrogCheckpoint::checkpointName);
}

}  // namespace Game
