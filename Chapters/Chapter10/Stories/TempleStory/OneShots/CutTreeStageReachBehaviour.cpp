/*
 * Reports the configured character stage as reached when the buffered start runs, and does nothing
 * if there is no character progress service.
 */
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/CutTreeStageReachBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "GameController/CharacterProgress/CharacterProgressService.h"
#include "GameController/GameController.h"

namespace Game {

void CutTreeStageReachBehaviour::BufferedOnStart() {
    // Calls ReachStage without testing here whether the stage was reached before.
    if (auto* stages = GameController::Instance().CharacterProgressService()) stages->ReachStage(stage);
}

void CutTreeStageReachBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CutTreeStageReachBehaviour, BufferedMonoBehaviour>("CutTreeStageReachBehaviour")
        .Field("stage", &CutTreeStageReachBehaviour::stage);
}

}  // namespace Game
