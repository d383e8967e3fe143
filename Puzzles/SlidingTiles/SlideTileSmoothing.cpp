/*
 * Eases a tile towards its target by a fraction of the remaining way each frame and colours it by
 * whether that target is its home.
 */
#include "Puzzles/SlidingTiles/SlideTileSmoothing.h"

#include "Engine/Core/Color.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/SpriteRenderer.h"

#include <algorithm>

namespace Game {

void SlideTileSmoothing::OnCreate() {
    correctPosition = GetTransform().Position();
    targetPosition = correctPosition;
}

void SlideTileSmoothing::OnUpdate() {
    if (isEmptyBlock) return;
    auto& transform = GetTransform();
    // At 60 frames a second a tile covers 10/60, about 0.17, of what remains; from 0.1 s a frame
    // the cap of 1 puts it on the target instead of past it.
    const float fraction = std::min(Engine::Clock::DeltaTime() * smoothParam, 1.0f);
    transform.SetPosition(Engine::Vector3::Lerp(transform.Position(), targetPosition, fraction));
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>())
        sprite->SetColor(IsHome() ? Engine::Color::Green() : Engine::Color::White());
}

void SlideTileSmoothing::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SlideTileSmoothing>("SlideTileSmoothing").Field("isEmptyBlock", &SlideTileSmoothing::isEmptyBlock);
}

}  // namespace Game
