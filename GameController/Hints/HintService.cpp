/*
 * Picks the hint to offer in one pass over the solvable checkpoints, and raises an event when a
 * hint to display appears or goes away.
 */
#include "GameController/Hints/HintService.h"

namespace Game {

const Hint* HintService::GetPotentialHint(const RoomScene* currentScene) const {
    const Hint* best = nullptr;
    bool bestInScene = false;
    playerProgressService.ForEachSolvableCheckpoint([&](const Checkpoint& checkpoint) {
        if (!checkpoint.UsedFor.empty() && !playerProgressService.IsShallowUseful(&checkpoint)) return;
        const Hint* hint = Find(checkpoint.Name);
        if (!hint) return;
        // Without a current scene this is false for every hint, so file position alone decides.
        // With one, a hint at position 5 in the scene beats one at 2 elsewhere.
        const bool inScene = currentScene && SameRoomScene(hint->RoomScene.get(), currentScene);
        // The current room scene's hints come first, then the smaller position in the hints file.
        if (!best || (inScene && !bestInScene) || (inScene == bestInScene && hint->SortIndex < best->SortIndex)) {
            best = hint;
            bestInScene = inScene;
        }
    });
    return best;
}

void HintService::SetToBeDisplayed(const Hint* hint) {
    if ((toBeDisplayed == nullptr) == (hint == nullptr)) return;
    // Set before the event, so that handlers read the new value.
    toBeDisplayed = hint;
    HintToBeDisplayedChanged.Raise(this, Engine::EventArgs{});
}

}  // namespace Game
