/*
 * Recounts a row of cartridge sprites from scratch whenever the checkpoints reached change or the
 * scope fires. OnStart subscribes UnderstandState to both events and then calls it once, to show
 * progress made earlier. OnDestroy drops both subscriptions, because their handlers capture this.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Scope/AmmoBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/Scope/ScopeControllerBehaviour.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

void AmmoBehaviour::OnStart() {
    playerProgressService = GameController::Instance().PlayerProgressService();
    if (playerProgressService) {
        progressChanged = playerProgressService->CheckpointsReachedChange.Subscribe(
            [this](void*, const Engine::EventArgs&) { UnderstandState(); });
    }
    if (auto* gun = scope.Get()) {
        shotFired = gun->ShotFired.Subscribe([this](void*, const Engine::EventArgs&) { UnderstandState(); });
    }
    UnderstandState();
}

void AmmoBehaviour::OnDestroy() {
    progressChanged.Reset();
    shotFired.Reset();
}

void AmmoBehaviour::UnderstandState() {
    if (!playerProgressService) return;
    const auto reached = std::count_if(checkpointNames.begin(), checkpointNames.end(),
                                       [this](const std::string& name) {
                                           // A checkpoint that is both fired at and reached still
                                           // counts once, so the row stays steady while the one
                                           // condition takes over from the other.
                                           const auto* gun = scope.Get();
                                           return playerProgressService->HasReached(name) || (gun && gun->HasFiredAt(name));
                                       });
    // Capped at the row's length so that the unsigned subtraction below cannot wrap. With 5
    // sprites and 2 used, indices 0 to 2 show available, 3 and 4 used; a missing sprite still
    // takes up its index.
    const size_t usedCount = std::min(static_cast<size_t>(reached), sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (auto* sprite = sprites[i].Get()) sprite->SetSprite(i < sprites.size() - usedCount ? available : used);
    }
}

void AmmoBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<AmmoBehaviour>("AmmoBehaviour")
        .Field("checkpointNames", &AmmoBehaviour::checkpointNames)
        .Field("sprites", &AmmoBehaviour::sprites)
        .Field("available", &AmmoBehaviour::available)
        .Field("used", &AmmoBehaviour::used)
        .Field("scope", &AmmoBehaviour::scope);
}

}  // namespace Game
