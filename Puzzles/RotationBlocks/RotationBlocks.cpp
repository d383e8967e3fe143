/*
 * Turns a pointer press into one step of the block beneath it. On a new press the pointer is
 * mapped to world space and the collider at that point looked up; if it carries a RotationBlock
 * and the shuffling component allows taps, the block is turned and saved, and the root on the
 * parent object tests the puzzle.
 */
#include "Puzzles/RotationBlocks/RotationBlocks.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Puzzles/RotationBlocks/RotationBlock.h"
#include "Puzzles/RotationBlocks/RotationBlockRoot.h"
#include "Puzzles/RotationBlocks/RotationBlocksShuffling.h"

namespace Game {

void RotationBlocks::OnUpdate() {
    if (!Engine::Input::PrimaryButtonDown()) return;
    const auto* camera = Engine::Camera::Main();
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    // The camera looks along z, so the 2D ray along its direction only meets what lies under
    // the pointer.
    const Engine::Vector3 origin = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    auto* hit = Engine::Physics2D::OverlapPoint({origin.x, origin.y});
    if (!hit) return;
    auto* block = hit->GetComponent<RotationBlock>();
    const auto* shuffling = GetComponent<RotationBlocksShuffling>();
    // Without a shuffling component beside this one no tap is accepted.
    if (!block || !shuffling || !shuffling->IsClickable()) return;
    // The turn raises the count, so it must come before both the save and the test.
    block->SetNextAngle();
    block->SaveBlockToEnvironment();
    if (auto* parent = GetTransform().Parent())
        if (auto* root = parent->GetGameObject().GetComponent<RotationBlockRoot>()) root->CheckGuessedCode();
}

void RotationBlocks::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RotationBlocks>("RotationBlocks");
}

}  // namespace Game
