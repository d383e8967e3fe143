/*
 * Decides whether the rotation puzzle is solved. CheckGuessedCode walks the direct children of the
 * object that holds the block input and raises Completed unless a block is away from home; no
 * earlier success is remembered.
 */
#include "Puzzles/RotationBlocks/RotationBlockRoot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/RotationBlocks/RotationBlock.h"
#include "Puzzles/RotationBlocks/RotationBlocks.h"

namespace Game {

void RotationBlockRoot::CheckGuessedCode() {
    auto* input = blocks.Get();
    if (!input) {
        Engine::Log::Warning("Rotation block root {0} has no block input to test.", GetGameObject().Name());
        return;
    }
    const auto& holder = input->GetTransform();
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        const auto* block = holder.GetChild(i).GetGameObject().GetComponent<RotationBlock>();
        // Children without a RotationBlock are passed over and do not hold up the solution.
        if (block && !block->IsHome()) return;
    }
    Completed.Raise(this, Engine::EventArgs{});
}

void RotationBlockRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RotationBlockRoot>("RotationBlockRoot").Field("blocks", &RotationBlockRoot::blocks);
}

}  // namespace Game
