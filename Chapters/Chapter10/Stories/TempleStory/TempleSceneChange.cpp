/*
 * Looks up the progress service at each call and passes the checkpoint on without testing whether
 * it is reached already.
 */
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"

#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void ReachStoryCheckpoint(const Checkpoint* checkpoint) {
    auto* progress = GameController::Instance().PlayerProgressService();
    if (progress && checkpoint) progress->ReachCheckpoint(checkpoint);
}

}  // namespace Game
