/*
 * Shows the symbol of a stored slot until the pedestal checkpoint is reached, then changes it to
 * the correct symbol with a fade out and in. UnderstandState makes this choice at start and again
 * when the reached checkpoints change. A flag in the environment storage records that the fade was
 * started, so later visits show the correct symbol directly.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Banners/BannerSymbolBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleEasing.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSlots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

const BannerSymbolBehaviour::PositionData* BannerSymbolBehaviour::EnvPosition() const {
    // An empty list has no slot to point at; the caller then leaves the sprite as it is.
    if (positions.empty()) return nullptr;
    return &positions[static_cast<size_t>(StoredSlotIndex(environmentStorage, envPositionKey, positions.size()))];
}

// The object's name is part of the key, so banners that share a name share one flag, and the fade
// of one counts for the other.
std::string BannerSymbolBehaviour::AnimationKey() const { return AnimationKeyPrefix + GetGameObject().Name(); }

std::shared_ptr<Engine::Sprite> BannerSymbolBehaviour::CorrectSymbol() const {
    if (positions.empty()) return nullptr;
    const int last = static_cast<int>(positions.size()) - 1;
    // Clamping keeps a wrongly authored index inside the list: with four positions, 9 gives the
    // symbol at 3 and -1 the one at 0.
    return positions[static_cast<size_t>(Engine::Mathf::Clamp(correctPosition, 0, last))].symbol;
}

void BannerSymbolBehaviour::Show(std::shared_ptr<Engine::Sprite> sprite) const {
    if (auto* renderer = spriteRenderer.Get()) renderer->SetSprite(std::move(sprite));
}

void BannerSymbolBehaviour::SetValue(float value) const {
    if (auto* renderer = spriteRenderer.Get()) renderer->GetMaterial().SetFloat(ValueParameter, value);
}

void BannerSymbolBehaviour::OnStart() {
    auto& game = GameController::Instance();
    playerProgressService = game.PlayerProgressService();
    environmentStorage = game.EnvironmentStorage();
    // A bad setup is only reported, and the banner carries on: an empty list yields no symbol, and
    // an index out of range is clamped when the symbol is fetched.
    if (positions.empty() || correctPosition < 0 || static_cast<size_t>(correctPosition) >= positions.size() ||
        transitionDuration <= 0) {
        Engine::Log::Warning(AuthoringWarning, GetGameObject().Name(), positions.size(), correctPosition, transitionDuration);
    }
    if (playerProgressService) {
        progressChanged = playerProgressService->CheckpointsReachedChange.Subscribe(
            [this](void*, const Engine::EventArgs&) { UnderstandState(); });
    }
    UnderstandState();
}

// The handler captures this object, so the subscription must not outlive it.
void BannerSymbolBehaviour::OnDestroy() { progressChanged.Reset(); }

void BannerSymbolBehaviour::UnderstandState() {
    if (!playerProgressService || !playerProgressService->HasReached(pedestalCheckpointName)) {
        if (const auto* position = EnvPosition()) Show(position->symbol);
        return;
    }
    if (StoredValue::Is(environmentStorage, AnimationKey(), AnimationRan)) {
        Show(CorrectSymbol());
        return;
    }
    // Set before the fade starts, so a progress change during the fade does not start a second
    // one, and a scene left halfway shows the final symbol next time.
    if (environmentStorage) environmentStorage->Set(AnimationKey(), AnimationRan);
    // The two halves share the authored time: a duration of 2 gives one second out and one second
    // in.
    StartSequence(ChangeSymbol(CorrectSymbol(), transitionDuration * 0.5f, transitionDuration * 0.5f));
}

Engine::Sequence BannerSymbolBehaviour::ChangeSymbol(std::shared_ptr<Engine::Sprite> targetSprite,
                                                     float fadeOutDuration, float fadeInDuration) {
    dissolving = true;
    float elapsed = 0;
    // The material value falls from 1 towards 0 here and rises again in the second loop. The time
    // is added after the wait, so the first frame is drawn with elapsed at 0.
    while (elapsed <= fadeOutDuration) {
        SetValue(1 - SmoothFraction(elapsed, fadeOutDuration));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    // Changed between the two fades, when the material value is at its low end, so the old symbol
    // fades out and the new one fades in.
    Show(std::move(targetSprite));
    elapsed = 0;
    while (elapsed <= fadeInDuration) {
        SetValue(SmoothFraction(elapsed, fadeInDuration));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    dissolving = false;
}

void BannerSymbolBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<PositionData>().Field("symbol", &PositionData::symbol);
    registry.Register<BannerSymbolBehaviour>("BannerSymbolBehaviour")
        .Field("pedestalCheckpointName", &BannerSymbolBehaviour::pedestalCheckpointName)
        .Field("envPositionKey", &BannerSymbolBehaviour::envPositionKey)
        .Field("correctPosition", &BannerSymbolBehaviour::correctPosition)
        .Field("transitionDuration", &BannerSymbolBehaviour::transitionDuration)
        .Field("spriteRenderer", &BannerSymbolBehaviour::spriteRenderer)
        .Field("positions", &BannerSymbolBehaviour::positions);
}

}  // namespace Game
