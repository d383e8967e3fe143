/*
 * Holds the token of one animation transaction from Open to Finish or a scene change, and IsOpen
 * simply asks whether the token is there.
 */
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include "GameController/GameController.h"

namespace Game {

void HeldAnimationTransaction::Open() {
    auto& controller = GameController::Instance();
    transaction = controller.StartAnimationTransaction();
    // The handler captures this, so the object must stay where it is while subscribed.
    sceneChanged = controller.SceneChanged.Subscribe([this](void*, const Engine::EventArgs&) { Forget(); });
}

void HeldAnimationTransaction::Finish() {
    GameController::Instance().FinishAnimationTransaction(transaction);
    Forget();
}

void HeldAnimationTransaction::FinishIfOpen() {
    if (IsOpen()) Finish();
}

void HeldAnimationTransaction::Forget() {
    transaction.reset();
    sceneChanged.Reset();
}

}  // namespace Game
