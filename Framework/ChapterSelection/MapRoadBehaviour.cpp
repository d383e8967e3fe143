/*
 * Reveals a road on the map piece by piece. StartAnimation launches Reveal, which starts one
 * FadePiece sequence per sprite at even intervals, and animPlaying keeps a second reveal from
 * overlapping the first.
 */
#include "Framework/ChapterSelection/MapRoadBehaviour.h"

#include "Engine/Core/Color.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Game {

void MapRoadBehaviour::SetOpacity(float opacity) {
    for (const auto& handle : sprites) {
        if (Engine::SpriteRenderer* piece = handle.Get()) piece->SetAlpha(opacity);
    }
}

void MapRoadBehaviour::StartAnimation(float animationTime, float oneTransitionTime) {
    if (animPlaying) return;
    StartSequence(Reveal(animationTime, oneTransitionTime));
}

Engine::Sequence MapRoadBehaviour::Reveal(float animationTime, float oneTransitionTime) {
    animPlaying = true;
    // A copy, so changes to the field during the waits cannot disturb the loop.
    const std::vector<Engine::Handle<Engine::SpriteRenderer>> pieces = sprites;
    // Two seconds over four pieces gives 0.5 seconds each; the empty case avoids dividing by zero.
    const float interval = pieces.empty() ? 0.0f : animationTime / static_cast<float>(pieces.size());
    for (const auto& piece : pieces) {
        StartSequence(FadePiece(piece, oneTransitionTime));
        co_await Engine::WaitForSeconds(interval);
    }
    // Reached after the last interval, not the last fade, so a long final fade may still be
    // running.
    animPlaying = false;
}

Engine::Sequence MapRoadBehaviour::FadePiece(Engine::Handle<Engine::SpriteRenderer> piece, float time) {
    const Engine::Color target = Engine::Color::White();
    // A fade of no time shows the piece at once.
    if (time <= 0) {
        if (Engine::SpriteRenderer* renderer = piece.Get()) renderer->SetColor(target);
        co_return;
    }
    const Engine::SpriteRenderer* first = piece.Get();
    if (!first) co_return;
    const Engine::Color start = first->GetColor();
    float elapsed = 0;
    while (elapsed <= time) {
        // Fetched again after each wait, since the piece may have gone in the meantime.
        Engine::SpriteRenderer* renderer = piece.Get();
        if (!renderer) co_return;
        renderer->SetColor(Engine::Color::Lerp(start, target, elapsed / time));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    // The loop can stop short of the full blend, so the exact target is set here.
    if (Engine::SpriteRenderer* renderer = piece.Get()) renderer->SetColor(target);
}

void MapRoadBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MapRoadBehaviour>("MapRoadBehaviour")
        .Field("sprites", &MapRoadBehaviour::sprites)
        .Method("SetOpacity", &MapRoadBehaviour::SetOpacity);
}

}  // namespace Game
