/*
 * Brings the blocks into their opening state by one of two timed sequences, chosen by whether the
 * marker key is stored. Both wait, turn the listed blocks and set isClickable last, the flag
 * RotationBlocks checks before taking a tap.
 */
#include "Puzzles/RotationBlocks/RotationBlocksShuffling.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Random.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "Puzzles/RotationBlocks/RotationBlock.h"

namespace Game {

void RotationBlocksShuffling::OnStart() {
    environmentStorage = GameController::Instance().EnvironmentStorage();
    const bool shuffled = StoredValue::Has(environmentStorage, storageKeyShuffling);
    StartSequence(shuffled ? Restore() : Shuffle());
}

void RotationBlocksShuffling::SaveBlocksToEnvironment() const {
    for (const auto& handle : blocks)
        if (auto* block = handle.Get()) block->SaveBlockToEnvironment();
}

Engine::Sequence RotationBlocksShuffling::Shuffle() {
    co_await Engine::WaitForSeconds(StartDelay);
    for (const auto& handle : blocks) {
        // The bound is passed as 5 so that 4 taps can be drawn too.
        const int taps = Engine::Random::Range(0, MaxShuffleTaps + 1);
        auto* block = handle.Get();
        if (!block) continue;
        for (int i = 0; i < taps; ++i) block->SetNextAngle();
    }
    co_await Engine::WaitForSeconds(ShuffleAnimationTime);
    SaveBlocksToEnvironment();
    // The marker follows the counts: if the sequence ends before this point, the next visit
    // shuffles again and does not restore counts that were never saved.
    if (environmentStorage) environmentStorage->Set(storageKeyShuffling, DoneValue);
    isClickable = true;
}

Engine::Sequence RotationBlocksShuffling::Restore() {
    // By now every block has read its stored count.
    co_await Engine::WaitForSeconds(StartDelay);
    for (const auto& handle : blocks) {
        auto* block = handle.Get();
        if (!block) continue;
        // A stored 7 at 90 degrees gives 7 % 4 = 3 turns. They go uncounted because the block
        // already loaded its count at start.
        const int steps = block->StoredClicks().value_or(0) % block->StepsPerTurn();
        for (int i = 0; i < steps; ++i) block->LoadNextAngle();
    }
    isClickable = true;
}

void RotationBlocksShuffling::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RotationBlocksShuffling>("RotationBlocksShuffling")
        .Field("blocks", &RotationBlocksShuffling::blocks)
        .Field("storageKeyShuffling", &RotationBlocksShuffling::storageKeyShuffling);
}

}  // namespace Game
