#include "Chapters/Chapter10/Stories/TempleStory/Scope/AmmoBehaviour.h"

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
    UnderstandState();
}

void AmmoBehaviour::OnDestroy() { progressChanged.Reset(); }

void AmmoBehaviour::UnderstandState() {
    if (!playerProgressService) return;
    const auto reached = std::count_if(checkpointNames.begin(), checkpointNames.end(),
                                       [this](const std::string& name) { return playerProgressService->HasReached(name); });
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
        .Field("used", &AmmoBehaviour::used);
}

}  // namespace Game
