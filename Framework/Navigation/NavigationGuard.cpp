/*
 * Decides whether a move may go ahead and carries it out. Allows only tests and logs, while MoveTo
 * changes the current scene, so a control that wants both must call them in that order.
 */
#include "Framework/Navigation/NavigationGuard.h"

#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"

namespace Game {

bool NavigationGuard::Allows(const Checks& checks, const IScene* target) {
    const GameController& controller = GameController::Instance();
    const char* refusal = nullptr;
    // One chain, so at most one warning is logged per call, and a check whose flag is off falls
    // through to the next.
    if (checks.roomScene && !controller.DisplayingRoomScene()) {
        refusal = OutsideRoomSceneWarning;
    } else if (checks.animationPlaying && controller.IsAnimationPlaying()) {
        refusal = AnimationPlayingWarning;
    } else if (checks.finalScenePlaying && controller.IsFinalScenePlaying) {
        refusal = FinalScenePlayingWarning;
    } else if (checks.target && !target) {
        // Only this check reads target, so callers whose checks leave it off may omit the
        // argument.
        refusal = NullSceneWarning;
    }
    if (!refusal) return true;
    Engine::Log::Warning(refusal);
    return false;
}

bool NavigationGuard::MoveTo(std::shared_ptr<IScene> target) {
    if (!target) {
        Engine::Log::Warning(NullSceneWarning);
        return false;
    }
    GameController::Instance().SetCurrentScene(std::move(target));
    return true;
}

}  // namespace Game
