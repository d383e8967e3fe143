/*
 * Raises and sinks one object in answer to presses. A press sets moveUp and raises Pressed;
 * OnUpdate then moves the object a little per frame until the move clears its own flag. The
 * sequence root listens to Pressed and sets the flags of other blocks directly to sink them.
 */
#include "Puzzles/SequenceChoosing/ChoosingTheSequenceBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"

#include <algorithm>

namespace Game {

void ChoosingTheSequenceBlock::OnStart() {
    if (auto* moved = objectToMove.Get()) {
        initialPosition = moved->GetTransform().Position();
    } else {
        Engine::Log::Warning("Sequence block {0} has no object to move; it will not rise or sink.",
                             GetGameObject().Name());
    }
    // Both heights are fixed at start in world space, so moving the object's parent later does not
    // shift them.
    positionToMove = initialPosition + Engine::Vector3{0, offset, 0};
}

void ChoosingTheSequenceBlock::OnUpdate() {
    if (moveUp) MoveUp();
    if (moveBack) MoveBack();
}

void ChoosingTheSequenceBlock::OnPointerUpAsButton() {
    if (auto* sound = soundManager.Get()) sound->PlaySound();
    // The flags change before Pressed is raised, so handlers already see this block as rising.
    moveUp = true;
    moveBack = false;
    ChoosingTheSequenceEventArgs args;
    args.sceneObject = &GetGameObject();
    Pressed.Raise(this, args);
}

void ChoosingTheSequenceBlock::MoveUp() {
    auto* moved = objectToMove.Get();
    if (!moved) {
        moveUp = false;
        return;
    }
    auto& transform = moved->GetTransform();
    Engine::Vector3 position = transform.Position();
    // Tested before the step, so the last step may end slightly above the target.
    if (position.y >= positionToMove.y) {
        moveUp = false;
        return;
    }
    const float fraction = std::min(moveSpeed * Engine::Clock::DeltaTime(), 1.0f);
    // The goal moves along with the object, which makes the rate constant: at speed 5 and a frame
    // of 0.02 s the fraction is 0.1, so y grows by 0.2.
    position.y = Engine::Mathf::Lerp(position.y, position.y + offset, fraction);
    transform.SetPosition(position);
}

void ChoosingTheSequenceBlock::MoveBack() {
    auto* moved = objectToMove.Get();
    if (!moved) {
        moveBack = false;
        return;
    }
    auto& transform = moved->GetTransform();
    Engine::Vector3 position = transform.Position();
    if (position.y <= initialPosition.y) {
        moveBack = false;
        return;
    }
    // At speed 5 and a frame of 0.02 s, keep is 0.9: a height of 2 above rest becomes 1.8, then
    // 1.62. The clamp prevents a long frame from passing below rest.
    const float keep = 1.0f - std::clamp(moveSpeed * Engine::Clock::DeltaTime(), 0.0f, 1.0f);
    position.y = initialPosition.y + (position.y - initialPosition.y) * keep;
    transform.SetPosition(position);
}

void ChoosingTheSequenceBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ChoosingTheSequenceBlock>("ChoosingTheSequenceBlock")
        .Field("moveSpeed", &ChoosingTheSequenceBlock::moveSpeed)
        .Field("objectToMove", &ChoosingTheSequenceBlock::objectToMove)
        .Field("soundManager", &ChoosingTheSequenceBlock::soundManager);
}

}  // namespace Game
